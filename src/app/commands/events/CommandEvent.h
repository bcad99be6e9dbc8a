/*
 * Defines one event without data of its own, shared by several commands. A command that serves two
 * of the types, as the one for store links does, reads the type to tell them apart.
 */
#pragma once

#include "platform/core/Event.h"

namespace brimlux::app {

/// A request whose type alone says what is wanted.
struct CommandEvent : EventOf<CommandEvent> {
    static constexpr Type RESIZE_APP{"resizeApp"};
    static constexpr Type ADD_IMAGE_LAYER{"addImage"};
    static constexpr Type OPEN_REVIEW_LINK{"openReviewLink"};
    static constexpr Type OPEN_CORVANDEL_LINK{"openCorvandelLink"};
    static constexpr Type PROMPT_FOR_REVIEW{"promptForReview"};
    static constexpr Type SHOW_VERSION_DIALOG{"showVersionDialog"};
    static constexpr Type SHOW_INTRO_VIDEO{"showIntroVideo"};
};

}
