/*
 * Streams a video into a bitmap over the panel: each frame goes through showFrame(), which sets it
 * and lays the dialog out again. The stream belongs to the dialog and ends when that leaves the
 * stage.
 */
#include "app/dialogs/VideoDialog.h"

#include "assets/Skins.h"
#include "platform/device/Device.h"
#include "platform/display/ArtClip.h"

namespace brimlux::app {
namespace {

constexpr double MARGIN = 10;

}

void VideoDialog::build() {
    addChild(bg_ = assets::Skins::PanelBg.load());
    video_ = add<BitmapNode>();
    video_->setName("video");
    if (VideoPlayer* player = Device::current().videoPlayer(); player && !address_.isEmpty())
        stream_ = player->play(address_, {*this, &VideoDialog::showFrame});
    removedFromStage.connect(*this, [this] { stream_.reset(); });
}

void VideoDialog::showFrame(const Ref<Bitmap>& frame) {
    video_->setBitmapData(frame);
    updateLayout();
}

void VideoDialog::updateLayout() {
    bg_->setGeometry(0, 0, viewWidth(), viewHeight());
    // Until the first frame arrives there is no picture to stretch.
    if (video_->bitmapData())
        video_->setGeometry(MARGIN, MARGIN, viewWidth() - 2 * MARGIN, viewHeight() - 2 * MARGIN);
}

}
