/*
 * Blends a blurred copy of the picture in around a sharp disc. The disc is held as a centre in
 * fractions and a slider position, so the same calculation places it on the screen for the marker
 * and on a bitmap for rendering. The blurred preview is kept until the blur slider drops it, so
 * moving the disc does not blur again. The marker appears at once, and fades only after a release
 * and the next applied change.
 */
#include "app/editors/lenses/FocusEditor.h"

#include "assets/Skins.h"
#include "lib/data/TweenConstants.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/display/CachedSprite.h"
#include "lib/image/SelectiveFocus.h"
#include "platform/display/ArtClip.h"
#include "platform/display/NodeTween.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

// The disc's diameter, as a share of the picture's shorter side.
constexpr double SMALLEST_DISC = 0.25;
constexpr double LARGEST_DISC = 1.5;
/// As a share of the picture's longer side.
constexpr double MAX_BLUR = 0.02;
// Shares of the width.
constexpr std::array<EditorControls::Span, 3> SLIDERS{{{0.025, 1.0 / 3 - 0.05}, {0.33, 0.28}, {0.65, 0.3}}};

}

void FocusEditor::createChildren() {
    focalSize_ = controlsLayer().addSlider("Focal Size", 0.5, [this](double) { showMarker(); });
    // The blur slider alone makes the kept preview stale; the next render makes it anew.
    blurAmount_ = controlsLayer().addSlider("Blur Amount", 0.5, [this](double) { blurData_.reset(); });
    colorShift_ = controlsLayer().addSlider("Color Shift", 0.5);
    for (Slider* slider : {focalSize_.get(), blurAmount_.get(), colorShift_.get()})
        slider->released.connect(*this, &FocusEditor::hideMarkerAtNextRender);

    const auto ring = assets::Skins::LargeCircleMarker.load();
    ring->setTint(AccentColors::currentColor());
    circleMarker_ = make<CachedSprite>(ring, 1);
    // The marker lies above the underlay and would otherwise take the presses meant for it.
    circleMarker_->setPointerEnabled(false);
    circleMarker_->setAlpha(0);
    markDirty();
}

void FocusEditor::updateControlsLayout() {
    AbstractEditor::updateControlsLayout();
    controlsLayer().setShares(viewWidth(), SLIDERS);
}

void FocusEditor::init() {
    AbstractEditor::init();
    // Lying over the picture view, the underlay also keeps the picture from being zoomed or panned.
    const auto underlay = make<BitmapNode>(SharedBitmaps::clear());
    addOverlay(underlay);
    // The second point is the far corner, not a size, so the underlay reaches from the stage's
    // origin to the end of the view.
    const QRectF screen(fromStage({}), QPointF(viewWidth(), viewHeight()));
    underlay->setGeometry(screen.x(), screen.y(), screen.width(), screen.height());
    underlay->on(PointerEvent::PRESS, *this, &FocusEditor::onPress);
    // The release connection doubles as the sign that a finger is down, so moves without a press
    // are ignored.
    underlay->on(PointerEvent::MOVE, *this, [this](const PointerEvent& move) {
        if (releaseListener_.isConnected())
            moveDiscTo(move.stagePosition);
    });
    addOverlay(circleMarker_);
    setInstructions("Tap on the image to position the focal point.");
}

void FocusEditor::render(Bitmap& target, const Bitmap& source) {
    if (!blurData_)
        blurData_ = outOfFocus(*sourceDataSmall(), std::trunc(blurFor(*sourceDataSmall())));
    // A full-size source is blurred afresh, with a blur worked out from its own longer side.
    const auto blurred = isPreview(source) ? blurData_ : outOfFocus(source, blurFor(source));
    const QRectF disc = discOn(source.rect());
    blurThroughMask(target, *discMask(source.size(), disc.center(), disc.width()), *blurred,
                    colorShift_->position() - 0.5);
}

void FocusEditor::applyChanges() {
    AbstractEditor::applyChanges();
    // The flag is cleared as it is read, so one release starts one fade.
    if (std::exchange(hideOnApply_, false))
        markerFade_ = tween(*circleMarker_, {.alpha = 0}, {TweenConstants::NORMAL});
}

void FocusEditor::onPress(const PointerEvent& press) {
    releaseListener_ = Stage::current().on(PointerEvent::RELEASE, *this, &FocusEditor::onRelease);
    // While it only moves, the marker need not be scaled again for every frame.
    circleMarker_->setCached(true);
    moveDiscTo(press.stagePosition);
}

void FocusEditor::moveDiscTo(QPointF stagePosition) {
    const QRectF picture = pictureRect();
    const QPointF offset = fromStage(stagePosition) - picture.topLeft();
    // On a picture at (20, 100) that is 400 by 300, a finger at (120, 250) gives (0.25, 0.5).
    centre_ = {offset.x() / picture.width(), offset.y() / picture.height()};
    showMarker();
}

void FocusEditor::showMarker() {
    const QRectF disc = discOn(pictureRect());
    // Both a fade still to come and one already running have to be called off, or the marker would
    // vanish under the finger.
    hideOnApply_ = false;
    markerFade_.pause();
    circleMarker_->setGeometry(std::round(disc.x()), std::round(disc.y()), disc.width(), disc.height());
    circleMarker_->setAlpha(1);
}

void FocusEditor::onRelease() {
    releaseListener_.disconnect();
    circleMarker_->setCached(false);
    hideMarkerAtNextRender();
}

void FocusEditor::hideMarkerAtNextRender() {
    hideOnApply_ = true;
    // Without this, a release that follows the last render would leave the marker standing.
    markDirty();
}

double FocusEditor::blurFor(const Bitmap& picture) const {
    // The largest blur is cut to whole pixels before the slider applies: a longer side of 1080
    // gives 21, and half of that is 10.5.
    return blurAmount_->position() * std::trunc(MAX_BLUR * std::max(picture.width(), picture.height()));
}

QRectF FocusEditor::discOn(const QRectF& picture) const {
    // At the slider's middle the factor is 0.875, so a picture of 800 by 1000 gets a disc 700
    // across.
    const double side = std::lerp(SMALLEST_DISC, LARGEST_DISC, focalSize_->position()) *
                        std::min(picture.width(), picture.height());
    QRectF disc(0, 0, side, side);
    disc.moveCenter(picture.topLeft() +
                    QPointF(centre_.x() * picture.width(), centre_.y() * picture.height()));
    return disc;
}

}
