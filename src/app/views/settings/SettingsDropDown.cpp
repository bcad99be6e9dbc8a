/*
 * Slides the settings panel in and out, together with click-to-close covers and two arrows beside
 * the logo. open() fills both cover containers and slides the panel down from above the top edge;
 * close() empties them at once and slides it back, after which closeAtOnce() detaches it. So
 * children in dimCover_ mean open, while a panel that has a parent but no covers is on its way
 * out. The panel is made at the first opening and reused.
 */
#include "app/views/settings/SettingsDropDown.h"

#include "app/views/MainViewBase.h"
#include "app/views/settings/SettingsPanel.h"
#include "assets/Bitmaps.h"
#include "lib/data/TweenConstants.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/NodeTween.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

constexpr QSizeF PANEL_SIZE{440, 445};
constexpr double PORTRAIT_WIDTH_SHARE = 0.95;
constexpr double TABLET_HEIGHT_SHARE = 0.8;
// In stage heights. The empty foot of the panel may hang over the screen's edge.
constexpr double LOWEST_BOTTOM = 1.05;
// The panel is centred as if it were this share of its width, which puts it a little right of the middle.
constexpr double CENTRED_WIDTH_SHARE = 0.965;

constexpr double DIM_ALPHA = 0.35;
constexpr double VEIL_ALPHA = 0.5;

// In the panel's units.
constexpr double ARROW_HEIGHT = 16;
// How far the mirrored arrow is drawn back toward the logo.
constexpr double RIGHT_ARROW_SHIFT = 10;
constexpr double ARROW_TRAVEL = 20;
constexpr Duration ARROW_DELAY = 300ms;

// Portrait fits the width, landscape the height; a square stage counts as landscape. On a 1280 by
// 720 phone with a bar 60 high the scale is (756 - 60) / 445, about 1.56, so the panel's foot ends
// some 35 below the screen.
double panelScale(QSizeF stage, double barHeight) {
    if (stage.height() > stage.width())
        return stage.width() * PORTRAIT_WIDTH_SHARE / PANEL_SIZE.width();
    return DeviceUtils::isTablet() ? stage.height() * TABLET_HEIGHT_SHARE / PANEL_SIZE.height()
                                   : (stage.height() * LOWEST_BOTTOM - barHeight) / PANEL_SIZE.height();
}

void addCover(Container& holder, const QRectF& area, double alpha) {
    const auto cover = holder.add<BitmapNode>(SharedBitmaps::bgColor());
    cover->setGeometry(area.x(), area.y(), area.width(), area.height());
    cover->setAlpha(alpha);
}

}

void SettingsDropDown::build() {
    dimCover_ = add<Container>();
    veil_ = make<Container>();
    dimCover_->on(PointerEvent::CLICK, *this, &SettingsDropDown::close);
    veil_->on(PointerEvent::CLICK, *this, &SettingsDropDown::close);
}

void SettingsDropDown::toggle(const QRectF& barFace, double barHeight, const QRectF& logo) {
    // While the panel slides out it still has a parent, so this branch is taken and close()
    // returns early.
    if (panel_ && panel_->parent())
        close();
    else
        open(barFace, barHeight, logo);
}

void SettingsDropDown::open(const QRectF& barFace, double barHeight, const QRectF& logo) {
    MainViewBase::click();
    const QSizeF stage = Stage::current().size();
    addCover(*dimCover_, {0, barHeight, barFace.width(), stage.height()}, DIM_ALPHA);
    addCover(*veil_, barFace, VEIL_ALPHA);

    if (!panel_)
        panel_ = make<SettingsPanel>();
    // The panel's layout reads its scale to size the background and lines, so the scale is set
    // before the size.
    panel_->setScale(panelScale(stage, barHeight));
    panel_->setSize(PANEL_SIZE.width(), PANEL_SIZE.height());
    // A panel 600 wide under a face 1000 wide rests at x 210, where true centring would give 200.
    const QPointF atRest(std::trunc((barFace.width() - CENTRED_WIDTH_SHARE * panel_->width()) / 2),
                         barHeight - 1);
    panel_->setPosition(atRest.x(), -panel_->height());
    panel_->setPointerEnabled(false);
    addChild(panel_);
    slide_ = tween(*panel_, {.y = atRest.y()}, {TweenConstants::NORMAL}).onComplete(*this, [this] {
        panel_->setPointerEnabled(true);
    });
    showIndicators(logo, atRest);
}

void SettingsDropDown::showIndicators(const QRectF& logo, QPointF panelAtRest) {
    const double unit = panel_->scaleX();
    // Rasterised at its final size, as the arrow is mirrored later but not resized: a unit of 1.5
    // gives 16 * 1.5 + 1 = 25 pixels.
    const Ref<Bitmap> picture =
        assets::Bitmaps::dialogIndicator.load(static_cast<int>(ARROW_HEIGHT * unit) + 1);
    // In the panel's units, about its middle: the logo's width is the gap between the arrows.
    const double middle = panel_->viewWidth() / 2;
    const double gap = logo.width() / unit;
    // The mirrored arrow flips about its x, which becomes its right edge; hence the added width.
    // With a middle of 220, a gap of 200 and a width of 10, the arrows rest at 110 and 320 and
    // start 20 units farther out, at 90 and 340.
    for (const int inward : {1, -1}) {
        const auto arrow = veil_->add<BitmapNode>(picture);
        const double width = arrow->width() / unit;
        const double restingX =
            std::floor(inward > 0 ? middle - gap / 2 - width : middle + gap / 2 + width - RIGHT_ARROW_SHIFT);
        const auto onScreen = [&](double x) { return panelAtRest.x() + x * unit; };
        arrow->setScaleX(inward);
        arrow->setPosition(onScreen(restingX - inward * ARROW_TRAVEL),
                           std::floor(panelAtRest.y() - ARROW_HEIGHT * unit));
        arrow->setAlpha(0);
        tween(*arrow, {.x = onScreen(restingX), .alpha = 1},
              {.duration = TweenConstants::NORMAL, .delay = ARROW_DELAY});
    }
}

void SettingsDropDown::close() {
    // Covers are added only by open(), so past this check panel_ is set.
    if (dimCover_->children().empty())
        return;
    removeCovers();
    panel_->setPointerEnabled(false);
    slide_ = tween(*panel_, {.y = -panel_->height()}, {TweenConstants::NORMAL})
                 .onComplete(*this, &SettingsDropDown::closeAtOnce);
}

void SettingsDropDown::closeAtOnce() {
    removeCovers();
    slide_.pause();
    // Null when this is called before the first opening.
    if (panel_)
        panel_->removeFromParent();
}

void SettingsDropDown::removeCovers() {
    dimCover_->removeChildren();
    veil_->removeChildren();
}

}
