#pragma once

#include "app/commands/events/ShowTipEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

class MainView;

/// Shows one coach mark: dims the screen around a control, slides a hint in, and takes both away at the next
/// press. Shows nothing to a user who has saved more than once.
class ShowTipCommand final : public Command<ShowTipEvent> {
public:
    using Command::Command;

    void execute() override;

private:
    [[nodiscard]] MainView& mainView() const;
    [[nodiscard]] bool is(ShowTipEvent::Type type) const { return event().type() == type; }

    void show(Node& target);
    /// Rearranges the screen for the controls that a mere strip cannot keep bright.
    void spotlight(Node& target);
    void endSpotlight();
    void slideIn();
    void onSlideEnded();
    void dismiss();

    /// Null once it is dismissed.
    Ref<Node> tip_;
    Ref<Node> underlay_;
    bool isSliding_ = false;
};

}
