/*
 * Shows a panel with two buttons over a darkened view, and reports and closes on either answer.
 * updateLayout sets the panel's size and resting place, which transitionIn then takes as the end
 * of its drop.
 */
#include "app/views/TarnwheelPrompt.h"

#include "app/utils/AnalyticsManager.h"
#include "assets/Skins.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/view/Placement.h"
#include "platform/display/ArtClip.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/NodeTween.h"

namespace brimlux::app {
namespace {

constexpr double UNDERLAY_ALPHA = 0.8;
constexpr TweenTiming FADE{500ms};
constexpr TweenTiming DROP{1s, easing::backOut, 350ms};
// Of the view's shorter side, and of its height.
constexpr double PANEL_SHARE = 0.9;
constexpr double MAX_HEIGHT_SHARE = 0.95;

}

void TarnwheelPrompt::build() {
    underlay_ = add<BitmapNode>(SharedBitmaps::black());
    underlay_->setAlpha(UNDERLAY_ALPHA);

    const Ref<ArtClip> art = assets::Skins::DownloadPrompt_Corvandel.load();
    addChild(prompt_ = art);
    art->part("closeButton")->on(PointerEvent::CLICK, *this, [this] { answer(false); });
    art->part("downloadButton")->on(PointerEvent::CLICK, *this, [this] { answer(true); });
}

void TarnwheelPrompt::transitionIn() {
    underlay_->setAlpha(0);
    tween(*underlay_, {.alpha = UNDERLAY_ALPHA}, FADE);
    // The place that updateLayout gave it. Without a layout first, the panel would drop to
    // wherever it was built.
    const double restingY = prompt_->y();
    // Lifted by its own height, so that it starts just above the view.
    prompt_->setY(-prompt_->height());
    tween(*prompt_, {.y = restingY}, DROP);
}

void TarnwheelPrompt::updateLayout() {
    underlay_->setGeometry(0, 0, viewWidth(), viewHeight());
    // A drop still running would carry the panel on to the old resting place after the new one is
    // set.
    Tween::endAll(*prompt_);
    if (viewWidth() > viewHeight())
        prompt_->scaleToHeight(PANEL_SHARE * viewHeight());
    else
        prompt_->scaleToWidth(PANEL_SHARE * viewWidth());
    // Matters for tall art in an upright view: at 600 by 800, a panel twice as high as wide would
    // be 540 by 1080 and is cut back to a height of 760.
    prompt_->scaleToHeight(std::min(prompt_->height(), MAX_HEIGHT_SHARE * viewHeight()));
    centerIn(*prompt_, viewRect());
}

void TarnwheelPrompt::answer(bool isAccepted) {
    AnalyticsManager::corvandelDownload(isAccepted);
    // Sent while the prompt is still on display; the removal comes last.
    if (isAccepted)
        downloadClicked.emit();
    removeFromParent();
}

}
