#pragma once

#include "lib/dialogs/Dialog.h"
#include "platform/device/VideoPlayer.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::app {

/// Plays a video from the moment it is made until it leaves the screen. One that cannot be played leaves the
/// panel empty.
class VideoDialog final : public Dialog {
public:
    explicit VideoDialog(QUrl address) : address_(std::move(address)) {}

    void updateLayout() override;

private:
    void build() override;
    void showFrame(const Ref<Bitmap>& frame);

    QUrl address_;
    Ref<Node> bg_;
    Ref<BitmapNode> video_;
    std::unique_ptr<VideoStream> stream_;
};

}
