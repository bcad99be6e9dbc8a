/*
 * Keeps a value from 0 to 1 and shows it as a filled bar with a head at its end. The band's width
 * is the scale both ways: the pointer's x divided by it gives the value, and the value times it
 * places the head. A press starts a drag that samples the pointer every frame, and a release takes
 * one last sample. The value is stored and the head moved before `changed` is sent.
 */
#include "lib/components/Slider.h"

#include "assets/Skins.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"
#include "platform/core/Timer.h"
#include "platform/display/ArtClip.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

constexpr double RADIUS_PER_HIT_SIZE = 0.25;
constexpr double DOT_RADIUS_PER_HIT_SIZE = 0.075;
constexpr double LABEL_HEIGHT_PER_HIT_SIZE = 0.65;
constexpr double LABEL_SIZE_PER_FONT_SIZE = 0.75;
constexpr double FILL_HEIGHT = 4;

}

Slider::Slider(double position, QString label, QString label2)
    : position_(std::clamp(position, 0.0, 1.0)), label_(std::move(label)), label2_(std::move(label2)) {}

double Slider::radius() {
    return DeviceUtils::hitSize() * RADIUS_PER_HIT_SIZE;
}

void Slider::build() {
    const Ref<ArtClip> skin = assets::Skins::SliderSkin.load();
    const auto takeLabel = [&](const QString& name, const QString& text) {
        auto label = skin->part<TextField>(name);
        TextFields::makeLabel(*label);
        label->setHeight(DeviceUtils::hitSize() * LABEL_HEIGHT_PER_HIT_SIZE);
        label->setText(text);
        ColorTheme::colorTextfield(*label);
        addChild(label);
        return label;
    };

    setPointerChildren(false);
    band_ = add<BitmapNode>(SharedBitmaps::clear());
    band_->setHeight(2 * radius());
    track_ = add<BitmapNode>(SharedBitmaps::backgroundAccent());
    fill_ = add<BitmapNode>(SharedBitmaps::accentColor());
    head_ = add<Shape>();
    headDown_ = skin->part("headDown");
    headDown_->scaleToWidth(2 * radius());
    headDown_->setVisible(false);
    addChild(headDown_);
    labelText_ = takeLabel("labelText", label_);
    labelText2_ = takeLabel("labelText2", label2_);

    drawHead();
    setFontSize(DeviceUtils::fontSize() * LABEL_SIZE_PER_FONT_SIZE);

    AccentColors::changed().connect(*this, &Slider::drawHead);
    on(PointerEvent::PRESS, *this, &Slider::onPress);
    // An owner that listens for the release on the slider must find the final value.
    constexpr int BEFORE_OWNERS = 1;
    on(PointerEvent::RELEASE, *this, &Slider::onRelease, BEFORE_OWNERS);
}

void Slider::setPosition(double position) {
    // NaN would pass through `std::clamp`, since every comparison with it is false, and so reach
    // the bar's width and the head's place.
    position_ = std::isnan(position) ? 0 : std::clamp(position, 0.0, 1.0);
    placeHead();
    changed.emit({position_});
}

void Slider::setFontSize(double size) {
    labelText_->setFontSize(static_cast<int>(size));
    labelText2_->setFontSize(static_cast<int>(size));
    // The height of the text decides where the track lies, so the layout runs again at the same
    // width.
    setWidth(width());
}

void Slider::setWidth(double width) {
    band_->setWidth(width);
    labelText2_->setX(0);
    labelText2_->setWidth(width);
    // The first label gives up the second's text width and a gap: of 300, with a text of 60 and a
    // gap of 10, it keeps 230. An empty second label takes nothing.
    const double taken =
        labelText2_->text().isEmpty() ? 0 : labelText2_->textWidth() + DeviceUtils::paddingSmall();
    labelText_->setWidth(width - taken);

    fill_->setY(std::floor(labelText_->textHeight()) + DeviceUtils::paddingSmall());
    fill_->setHeight(FILL_HEIGHT);
    // Centres the thin line in the bar, on a whole pixel: with the bar at 28, trunc(29.5) puts it
    // at 29.
    track_->setGeometry(0, std::trunc(fill_->y() + (FILL_HEIGHT - 1) / 2), width, 1);
    placeHead();
}

void Slider::drawHead() {
    const Rgb accent = AccentColors::currentColor();
    Graphics& graphics = head_->graphics();
    graphics.clear();
    // The unseen disc takes the touches that the dot is too small for.
    graphics.beginFill(SolidFill{accent, 0});
    graphics.drawCircle({}, radius());
    graphics.beginFill(SolidFill{accent});
    graphics.drawCircle({}, DeviceUtils::hitSize() * DOT_RADIUS_PER_HIT_SIZE);
    graphics.endFill();
}

void Slider::placeHead() {
    fill_->setWidth(width() * position_);
    const QPointF centre(width() * position_, fill_->y() + FILL_HEIGHT / 2);
    head_->setPosition(centre);
    headDown_->setPosition(centre - QPointF(radius(), radius()));
}

void Slider::onPress() {
    headDown_->setVisible(true);
    frameListener_ = everyFrame(*this, &Slider::followPointer);
    releaseListener_ = Stage::current().on(PointerEvent::RELEASE, *this, &Slider::onRelease);
}

void Slider::onRelease() {
    // A release over the slider can arrive by its own listener and by the stage's. The first call
    // drops the connection and the second stops here, so `released` is sent once for a drag.
    if (!releaseListener_.isConnected())
        return;
    frameListener_.disconnect();
    releaseListener_.disconnect();
    headDown_->setVisible(false);
    // The pointer may have moved, or come down, since the last frame.
    followPointer();
    released.emit();
}

void Slider::followPointer() {
    if (width() <= 0)
        return;
    const double value = std::clamp(pointerPosition().x() / width(), 0.0, 1.0);
    // `draggedPosition_` is empty until the first drag, whose first sample is therefore announced
    // even if it equals the value. After a `setPosition` during a drag the second test fails, and
    // the next sample takes the value back to the pointer.
    if (value == draggedPosition_ && value == position_)
        return;
    position_ = value;
    placeHead();
    changed.emit({value, std::exchange(draggedPosition_, value)});
}

}
