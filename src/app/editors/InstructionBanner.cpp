/*
 * Derives the banner's position from a single number, the share of it that shows: 0 is hidden and
 * 1 is at rest. The slides change that share, and text or width changes alter the size; both
 * finish in `place`.
 */
#include "app/editors/InstructionBanner.h"

#include "lib/data/TweenConstants.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"
#include "platform/core/Tween.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::app {
namespace {

constexpr double FONT_SCALE = 0.75;
constexpr int SIDE_MARGIN = 10;
// Counted from the call of `play`, not from the end of the entrance, because both slides are
// started together.
constexpr Duration LEAVING_TIME = 6500ms;
// The banner drops in from this far above the top edge, and leaves by its whole height.
constexpr double ENTRANCE_DROP = 50;

}

void InstructionBanner::build() {
    setPointerEnabled(false);
    bg_ = add<BitmapNode>(SharedBitmaps::bgColor2());
    text_ = TextFields::getBold(DeviceUtils::fontSize() * FONT_SCALE, BLACK, TextAlign::Center);
    text_->setWordWrap(true);
    text_->setAutoSize(true);
    ColorTheme::colorTextfield(*text_);
    addChild(text_);
}

void InstructionBanner::setText(const QString& text) {
    text_->setText(text);
    updateLayout();
}

void InstructionBanner::setScreenWidth(int width) {
    screenWidth_ = width;
    updateLayout();
}

// What slides is the share that shows, so the text may come, and change the height, at any time.
void InstructionBanner::play() {
    const auto slide = [this](double share, bool isEntering, TweenTiming timing) {
        const auto show = [this, isEntering](double shown) {
            shownShare_ = shown;
            // Set with each step and not up front: the second slide is created at once too, and
            // would otherwise switch the entrance to the leaving distance.
            isEntering_ = isEntering;
            place();
        };
        Tween::start(*this, {{"shownShare", [this] { return shownShare_; }, show, share}}, timing);
    };
    slide(1, true, {.duration = TweenConstants::LONG, .delay = TweenConstants::NORMAL});
    slide(0, false, {.duration = TweenConstants::SHORT, .delay = LEAVING_TIME});
}

void InstructionBanner::updateLayout() {
    const int inset = DeviceUtils::paddingSmall();
    const int width = screenWidth_ - 2 * SIDE_MARGIN;
    text_->setPosition(inset, inset);
    // The screen width is 0 until it is set, which would make this negative.
    text_->setWidth(std::max(1, width - 2 * inset));
    bg_->setGeometry(0, 0, width, std::ceil(text_->textHeight()) + 2 * inset);
    place();
}

void InstructionBanner::place() {
    const double distance = isEntering_ ? ENTRANCE_DROP : bg_->height();
    // Entering at a share of 0.5 gives y = -0.5 * 50 = -25; leaving at 0.25 with a height of 80
    // gives -60.
    setPosition(SIDE_MARGIN, std::round((shownShare_ - 1) * distance));
    setVisible(shownShare_ > 0);
}

}
