#pragma once

#include "assets/Stickers.h"
#include "lib/dialogs/TileDialog.h"

namespace brimlux::app {

/// Offers the drawings of one sheet in a grid, and closes at a pick or at "Cancel".
class SheetPicker final : public TileDialog {
public:
    SheetPicker(assets::Sheet sheet, int columns);

    /// Opens the dialog at that size.
    void show(double width, double height);

    /// Sent, once the dialogs are closed, with a new instance of the drawing that was tapped.
    Signal<const Ref<Node>&> picked;

private:
    void onButtonClicked(const ButtonEvent& event) override;

    assets::Sheet sheet_;
};

}
