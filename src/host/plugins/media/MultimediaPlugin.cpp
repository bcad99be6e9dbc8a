#include "host/plugins/MediaPlugin.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <optional>

namespace brimlux::host {
namespace {

/// Passes on what arrives at a sink. Reports wait for the event loop, so that a listener never drops a feed
/// from within one of its signals, and a frame that was overtaken meanwhile is never converted.
class SinkFeed : public MediaPlugin::Feed {
protected:
    explicit SinkFeed(MediaPlugin::Listener listener) : listener_(std::move(listener)) {
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &sink_, [this](const QVideoFrame& frame) {
            if (frame.isValid() && !std::exchange(newest_, frame).isValid())
                QTimer::singleShot(0, &sink_, [this] { passFrameOn(); });
        });
    }

    [[nodiscard]] QVideoSink& sink() { return sink_; }

    void fail(const QString& reason) {
        QTimer::singleShot(0, &sink_, [failed = listener_.failed, reason] { failed(reason); });
    }

private:
    void passFrameOn() {
        // An image may be a view of the decoder's buffer, which is soon reused.
        const QImage image =
            std::exchange(newest_, {}).toImage().convertToFormat(QImage::Format_RGB32).copy();
        if (const auto frameArrived = listener_.frameArrived; !image.isNull())
            frameArrived(image);
    }

    MediaPlugin::Listener listener_;
    QVideoFrame newest_;
    QVideoSink sink_;
};

class VideoFeed final : public SinkFeed {
public:
    VideoFeed(const QUrl& address, MediaPlugin::Listener listener) : SinkFeed(std::move(listener)) {
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &sink(),
                         [this] { fail(player_.errorString()); });
        // Asking for sound where nothing can play it would fail the whole video.
        if (!QMediaDevices::audioOutputs().isEmpty())
            player_.setAudioOutput(&speaker_.emplace());
        player_.setVideoSink(&sink());
        player_.setSource(address);
        player_.play();
    }

private:
    std::optional<QAudioOutput> speaker_;
    QMediaPlayer player_;
};

class CameraFeed final : public SinkFeed {
public:
    explicit CameraFeed(MediaPlugin::Listener listener) : SinkFeed(std::move(listener)) {
        const QList<QCameraFormat> formats = camera_.cameraDevice().videoFormats();
        if (formats.isEmpty()) {
            fail("There is no camera");
            return;
        }
        camera_.setCameraFormat(std::ranges::max(formats, {}, [](const QCameraFormat& format) {
            return std::pair(format.resolution().width() * format.resolution().height(),
                             format.maxFrameRate());
        }));
        QObject::connect(&camera_, &QCamera::errorOccurred, &sink(), [this] { fail(camera_.errorString()); });
        capture_.setCamera(&camera_);
        capture_.setVideoSink(&sink());
        camera_.start();
    }

    ~CameraFeed() override { camera_.stop(); }

private:
    QCamera camera_;
    QMediaCaptureSession capture_;
};

class MultimediaPlugin final : public MediaPlugin {
public:
    std::unique_ptr<Feed> play(const QUrl& address, Listener listener) override {
        return std::make_unique<VideoFeed>(address, std::move(listener));
    }

    std::unique_ptr<Feed> openCamera(Listener listener) override {
        return std::make_unique<CameraFeed>(std::move(listener));
    }
};

}
}

BRIMLUX_EXPORT_PLUGIN(brimlux::host::MultimediaPlugin)
