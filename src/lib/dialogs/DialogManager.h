#pragma once

#include "lib/dialogs/TitleDialog.h"

namespace brimlux::inline lib {

struct DialogOptions {
    /// Whether the dialog stays at a tap beside it.
    bool lockModal = false;
    bool showUnderlay = true;
    /// When false the dialog is stacked on those that are open.
    bool removeExisting = true;
};

/// Shows every modal dialog, centred over a dimmed underlay that keeps touches from whatever lies beneath.
/// It holds a dialog until that is removed, and then sends its `closed`.
class DialogManager {
public:
    /// Makes dialogs appear as the topmost children of the view.
    static void init(Container& rootView);

    static void addDialog(const Ref<Dialog>& dialog, DialogOptions options = {});
    /// Does nothing to a dialog that is not open.
    static void removeDialog(Dialog& dialog);
    /// Top first. A dialog that is opened in answer to one of these closing stays.
    static void removeDialogs();
    /// The top dialog; null when none is open.
    [[nodiscard]] static Ref<Dialog> currentDialog();

    /// Sets the area that dialogs are centred in; those that are wider are narrowed.
    static void setSize(double width, double height);
    /// The area that dialogs are centred in; none is taller.
    [[nodiscard]] static QSizeF areaSize();
    static void center(Dialog& dialog);

    /// Shows a message with an "Ok" button, which closes every dialog.
    static Ref<TitleDialog> alert(const QString& title, const QString& message);
};

}
