#pragma once

#include "lib/view/SizableView.h"

namespace brimlux::inline platform {
class BitmapNode;
}

namespace brimlux::inline lib {
class LabelButton;
}

namespace brimlux::app {

class LogoView;
class SettingsDropDown;

/// The bar above every screen: undo and redo, the logo, the close button, and the compare button that hangs
/// below it. The four buttons start disabled. A press on the logo drops the settings down.
class TopMenu final : public SizableView {
public:
    [[nodiscard]] LabelButton& undoButton() const { return *undoButton_; }
    [[nodiscard]] LabelButton& redoButton() const { return *redoButton_; }
    /// The bar's lowest child.
    [[nodiscard]] Node& compareButton() const;
    [[nodiscard]] Node& closeButton() const { return *closeButton_; }
    /// The product's name, without the version.
    [[nodiscard]] Node& logo() const;

    void setVersion(const QString& versionNumber);

    void setUndoEnabled(bool isEnabled);
    void setRedoEnabled(bool isEnabled);
    void setCompareEnabled(bool isEnabled);
    void setCloseEnabled(bool isEnabled);

    /// The four buttons belong to the edit screen, and are hidden on any other.
    void setEditButtonsShown(bool areShown);
    /// Hides compare and close while a menu fills the screen.
    void setMakingWay(bool isMakingWay);

    [[nodiscard]] double height() const override { return viewHeight(); }
    void updateLayout() override;

    Signal<> closeClicked;
    Signal<> compareDown;
    /// The first release after `compareDown`, wherever it happens.
    Signal<> compareUp;

private:
    void build() override;
    void onComparePressed();
    void updateVisibility();
    /// The bar without its line.
    [[nodiscard]] QRectF face() const;
    void layOutCompareButton();
    void layOutLogoArea();

    Ref<BitmapNode> compareButton_;
    Ref<SettingsDropDown> dropDown_;
    Ref<Node> bg_;
    Ref<LogoView> logoView_;
    Ref<Node> divider_;
    Ref<Node> closeButton_;
    Ref<LabelButton> undoButton_;
    Ref<LabelButton> redoButton_;
    Ref<Node> logoArea_;
    ScopedConnection awaitingRelease_;
    bool areEditButtonsShown_ = true;
    bool isMakingWay_ = false;
};

}
