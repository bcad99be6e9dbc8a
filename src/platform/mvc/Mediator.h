#pragma once

#include "platform/mvc/Actor.h"

namespace brimlux::inline platform {

/// Connects one view to the application for as long as that view is on the stage.
template <class View>
class Mediator : public Actor {
public:
    Mediator(Context& context, Ref<View> view) : Actor(context), view_(std::move(view)) {}

protected:
    [[nodiscard]] View& view() const { return *view_; }

    /// Where a mediator starts to listen; its listeners end with it.
    virtual void onRegister() = 0;

private:
    void build() final { onRegister(); }

    Ref<View> view_;
};

}
