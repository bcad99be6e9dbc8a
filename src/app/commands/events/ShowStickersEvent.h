#pragma once

#include "platform/core/Event.h"

#include <QString>

namespace brimlux::app {

/// Asks for the stickers of one category to be offered.
struct ShowStickersEvent : EventOf<ShowStickersEvent> {
    static constexpr Type SHOW_DIALOG{"showDialog"};

    /// One of `StickerTypes`.
    QString stickerType{};
};

}
