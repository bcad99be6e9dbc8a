#pragma once

#include "app/data/SaveImageOptions.h"
#include "platform/core/Event.h"

namespace brimlux::app {

/// Asks for the open picture to be saved.
struct SaveImageEvent : EventOf<SaveImageEvent> {
    static constexpr Type SAVE_IMAGE{"cameraRoll"};

    SaveImageOptions options;
};

}
