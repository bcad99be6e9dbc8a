#pragma once

#include "platform/mvc/Context.h"

namespace brimlux::inline platform {

/// Something that lives in a context and speaks on its bus: a model, a service, a mediator or a command.
class Actor : public Object {
public:
    explicit Actor(Context& context) : context_(context) {}

protected:
    [[nodiscard]] Context& context() const { return context_; }
    [[nodiscard]] EventDispatcher& bus() const { return context_.bus(); }

    /// One of the context's single instances.
    template <class T>
    [[nodiscard]] T& get() const {
        return context_.get<T>();
    }

    void dispatch(Event&& event) const { bus().dispatch(event); }

private:
    Context& context_;
};

}
