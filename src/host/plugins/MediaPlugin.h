#pragma once

#include "host/plugins/Plugin.h"

#include <QImage>
#include <QUrl>

#include <functional>
#include <memory>

namespace brimlux::host {

/// Moving pictures, from a video or from the camera, as a run of still frames.
class MediaPlugin : public Plugin {
public:
    static constexpr const char* NAME = "media";

    /// Called from the event loop of the program's thread, and free to drop the feed.
    struct Listener {
        std::function<void(const QImage&)> frameArrived;
        std::function<void(const QString& reason)> failed;
    };

    /// Frames come for as long as this exists.
    class Feed {
    public:
        virtual ~Feed() = default;
    };

    /// Plays a video, with its sound, as it downloads.
    [[nodiscard]] virtual std::unique_ptr<Feed> play(const QUrl& address, Listener listener) = 0;
    /// Switches the system's default camera on, at its highest resolution.
    [[nodiscard]] virtual std::unique_ptr<Feed> openCamera(Listener listener) = 0;
};

}
