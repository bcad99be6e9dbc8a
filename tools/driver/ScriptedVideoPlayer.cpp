/*
 * Makes video frames from a repeating timer and remembers which streams their owners still hold.
 */
#include "driver/ScriptedVideoPlayer.h"

#include "platform/core/Timer.h"
#include "platform/graphics/Bitmap.h"

#include <QColor>

namespace brimlux::tools {
namespace {

constexpr QSize FRAME_SIZE(160, 90);
constexpr Duration FRAME_TIME = 100ms;
constexpr int HUE_STEP = 7;

class ColorStream final : public VideoStream, public Object {
public:
    explicit ColorStream(VideoPlayer::FrameCallback show) {
        timer_.ticked.connect(*this, [this, show = std::move(show)] {
            // The hue moves on before the frame is made, so the first frame has hue 7; after 357
            // comes 4.
            hue_ = (hue_ + HUE_STEP) % 360;
            show(Bitmap::create(FRAME_SIZE, Alpha::Opaque, QColor::fromHsv(hue_, 160, 220).rgb()));
        });
    }

    void start() { timer_.start(); }

private:
    Timer timer_{FRAME_TIME};
    int hue_ = 0;
};

}

std::unique_ptr<VideoStream> ScriptedVideoPlayer::play(const QUrl& address, FrameCallback show) {
    auto stream = std::make_unique<ColorStream>(std::move(show));
    // A stream that is not started is still returned, and playing() lists it until it is dropped.
    if (isReachable && address.isValid())
        stream->start();
    // Held weakly, as the caller owns the stream; expired entries stay here and playing() skips
    // them.
    streams_.emplace_back(address, stream->lifetime());
    return stream;
}

QList<QUrl> ScriptedVideoPlayer::playing() const {
    QList<QUrl> addresses;
    for (const auto& [address, stream] : streams_) {
        if (!stream.expired())
            addresses.append(address);
    }
    return addresses;
}

}
