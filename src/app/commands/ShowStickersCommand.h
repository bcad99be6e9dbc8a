#pragma once

#include "app/commands/events/ShowStickersEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Offers the stickers of a category, and starts an edit with the one that the user picks.
class ShowStickersCommand final : public Command<ShowStickersEvent> {
public:
    using Command::Command;

    void execute() override;

private:
    void onStickerClicked(const Ref<Node>& sticker);
};

}
