#pragma once

#include "lib/view/SizableView.h"
#include "platform/core/Tween.h"

namespace brimlux::inline lib {
class ButtonBar;
}

namespace brimlux::app {

class EditorControls;

/// What an editor shows along the bottom of the screen: its controls, over "Discard" and "Apply". It is given
/// the size of the whole screen, after the controls have been laid out.
class EditorPanel final : public SizableView {
public:
    [[nodiscard]] EditorControls& controlsLayer() const { return *controlsLayer_; }
    void setControlsVisible(bool areVisible) { contentLayer_->setVisible(areVisible); }

    /// The bar included.
    [[nodiscard]] double panelHeight() const { return bg_->height(); }

    void updateLayout() override;
    void transitionIn() override;
    /// Hides the controls at once, and slides the bar away.
    Tween slideOut();

    Signal<> applyClicked;
    Signal<> discardClicked;

private:
    void build() override;

    Ref<Container> contentLayer_;
    Ref<Node> bg_;
    Ref<EditorControls> controlsLayer_;
    Ref<Node> divider_;
    Ref<ButtonBar> buttonBar_;
};

}
