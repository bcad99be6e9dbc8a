#pragma once

#include "platform/core/Callback.h"

#include <QUrl>

namespace brimlux::inline platform {

class Bitmap;

/// A video that is playing. Dropping it ends the playback and the download.
class VideoStream {
public:
    virtual ~VideoStream() = default;
};

/// Plays videos from their address as they download.
class VideoPlayer {
public:
    using FrameCallback = Callback<const Ref<Bitmap>&>;

    virtual ~VideoPlayer() = default;

    /// Each frame is handed over when it is due, never within the call. A video that cannot be played
    /// gives no frames, and perhaps no stream either.
    [[nodiscard]] virtual std::unique_ptr<VideoStream> play(const QUrl& address, FrameCallback show) = 0;
};

}
