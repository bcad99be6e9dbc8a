/*
 * Starts a video through the media plugin and returns a stream that owns the plugin's feed. Null
 * comes back when the address is invalid or the plugin cannot be loaded. A failure reported later
 * is only traced, and the caller keeps its stream.
 */
#include "host/media/DesktopVideoPlayer.h"

#include "host/PluginLoader.h"
#include "host/plugins/MediaPlugin.h"
#include "platform/core/Trace.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::host {
namespace {

class FeedStream final : public VideoStream {
public:
    explicit FeedStream(std::unique_ptr<MediaPlugin::Feed> feed) : feed_(std::move(feed)) {}

private:
    // Destroying the stream destroys the feed, and that is what ends the frames.
    std::unique_ptr<MediaPlugin::Feed> feed_;
};

void traceFailure(const QString& reason) {
    TRACE << "[Video] " << reason;
}

}

std::unique_ptr<VideoStream> DesktopVideoPlayer::play(const QUrl& address, FrameCallback show) {
    if (!address.isValid())
        return nullptr;
    const Result<MediaPlugin*> plugin = PluginLoader::load<MediaPlugin>();
    if (!plugin) {
        traceFailure(plugin.error().message);
        return nullptr;
    }
    const auto showFrame = [show = std::move(show)](const QImage& frame) { show(Bitmap::fromImage(frame)); };
    return std::make_unique<FeedStream>((*plugin)->play(address, {showFrame, traceFailure}));
}

}
