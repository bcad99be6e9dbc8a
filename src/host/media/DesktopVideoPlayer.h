#pragma once

#include "platform/device/VideoPlayer.h"

namespace brimlux::host {

/// Plays videos through the media plugin, which it loads for the first of them.
class DesktopVideoPlayer final : public VideoPlayer {
public:
    [[nodiscard]] std::unique_ptr<VideoStream> play(const QUrl& address, FrameCallback show) override;
};

}
