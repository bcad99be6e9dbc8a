#pragma once

#include "platform/display/Container.h"

namespace brimlux::assets {
struct Skin;
}

namespace brimlux::app {

/// A row of the settings panel that is one large button, such as the rate row. Its texts take the accent
/// colour while a finger rests on it.
class LinkRenderer final : public Container {
public:
    explicit LinkRenderer(const assets::Skin& skin) : skin_(skin) {}

    /// Widens the area that takes touches; nothing is scaled.
    void setWidth(double width) override { bg_->setWidth(width); }

    Signal<> clicked;

private:
    void build() override;
    void onPressed();
    void endPress();

    const assets::Skin& skin_;
    Ref<Node> bg_;
    ScopedConnection moveListener_;
    ScopedConnection releaseListener_;
};

}
