#pragma once

#include "platform/display/Container.h"

namespace brimlux::assets {
struct Skin;
}

namespace brimlux::app {

/// A row of the settings panel that is one large button. Its texts take the accent
/// colour while a finger rests on it.
class LinkRenderer : public Container {
public:
    /// Widens the area that takes touches; nothing is scaled.
    void setWidth(double width) override { bg_->setWidth(width); }

    Signal<> clicked;

protected:
    explicit LinkRenderer(const assets::Skin& skin) : skin_(skin) {}

private:
    void build() override;
    void onPressed();
    void endPress();

    const assets::Skin& skin_;
    Ref<Node> bg_;
    ScopedConnection moveListener_;
    ScopedConnection releaseListener_;
};

/// Invites the user to rate the app.
class ReviewAppRenderer final : public LinkRenderer {
public:
    ReviewAppRenderer();
};

/// Invites the user to write to the app's makers.
class ContactRenderer final : public LinkRenderer {
public:
    ContactRenderer();
};

}
