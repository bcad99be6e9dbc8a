#pragma once

#include "platform/device/VideoPlayer.h"

#include <vector>

namespace brimlux::tools {

/// Plays the same endless clip for every address, on the run's clock: frames of one colour each, which
/// changes from frame to frame.
class ScriptedVideoPlayer final : public VideoPlayer {
public:
    [[nodiscard]] std::unique_ptr<VideoStream> play(const QUrl& address, FrameCallback show) override;

    /// The addresses of the streams that have not been dropped.
    [[nodiscard]] QList<QUrl> playing() const;

    /// While false, new streams give no frames, like an address that fails.
    bool isReachable = true;

private:
    std::vector<std::pair<QUrl, WeakRef<const void>>> streams_;
};

}
