#pragma once

#include "platform/mvc/Actor.h"

namespace brimlux::inline platform {

/// The work that one event asks for. A command ends when `execute` returns, unless it detains itself.
template <class E>
class Command : public Actor {
public:
    Command(Context& context, E event) : Actor(context), event_(std::move(event)) {}

    virtual void execute() = 0;

protected:
    [[nodiscard]] const E& event() const { return event_; }

    void detain() { context().detain(*this); }
    /// The command goes, with its listeners and delays, when the callback that releases it returns.
    void release() { context().release(*this); }

private:
    E event_;
};

}
