/*
 * Fits a picture into the room above a button bar and puts a crop frame over it; the cut is taken
 * from the full bitmap, not from its scaled display.
 */
#include "app/views/FullscreenCropView.h"

#include "app/components/crop/CropView.h"
#include "lib/data/Strings.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/view/Placement.h"

namespace brimlux::app {
namespace {

// In finger units.
constexpr double BAR_HEIGHT = 0.75;

}

void FullscreenCropView::build() {
    SizableView::build();
    underlay_ = add<BitmapNode>(SharedBitmaps::bgColor());
    bitmap_ = add<BitmapNode>(bitmapData_);
    bitmap_->setName("picture");
    buttonBar_ = add<ButtonBar>();
    buttonBar_->setButtons({Strings::DISCARD, Strings::APPLY});
}

void FullscreenCropView::updateLayout() {
    underlay_->setGeometry(0, 0, viewWidth(), viewHeight());
    buttonBar_->setSize(viewWidth(), BAR_HEIGHT * DeviceUtils::hitSize());
    buttonBar_->setY(viewHeight() - buttonBar_->viewHeight());

    // The room is at least 1 high, so the scale stays above zero on a very low stage.
    const QRectF room(0, 0, viewWidth(), std::max(buttonBar_->y(), 1.0));
    // The smaller ratio wins: a 2000 by 1000 picture in a room of 400 by 600 is scaled by 0.2 to
    // 400 by 200.
    bitmap_->setScale(std::min(room.width() / bitmapData_->width(), room.height() / bitmapData_->height()));
    centerIn(*bitmap_, room);

    if (cropView_)
        removeChild(*cropView_);
    // The frame is created only after the picture has its final scale and place, as it is built on
    // that node.
    cropView_ = add<CropView>(*bitmap_);
}

Ref<Bitmap> FullscreenCropView::cutOut() const {
    // Needs at least one layout first, since that is what creates the frame.
    return cropView_->cutOut(*bitmapData_);
}

}
