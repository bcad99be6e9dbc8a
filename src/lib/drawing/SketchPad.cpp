/*
 * Draws each stroke with two brushes at once. One fills a canvas that is emptied into the bitmap
 * as the stroke goes on, so only new lines are drawn; the other fills a record from which the
 * bitmap is repainted after a resize or a new snapshot. Both brushes must get the same calls and
 * the same style, or a repaint would differ from what was seen.
 */
#include "lib/drawing/SketchPad.h"

#include "lib/drawing/SketchEvent.h"
#include "lib/drawing/brushes/Brushes.h"
#include "platform/core/Timer.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/Stage.h"

namespace brimlux::inline lib {

void SketchPad::build() {
    bitmapCache_ = add<BitmapNode>(Bitmap::create({1, 1}));
    setCurrentBrush(Brushes::SIMPLE);
    on(PointerEvent::PRESS, *this, &SketchPad::onPress);
    on(PointerEvent::MOVE, *this, &SketchPad::onMove);
    removedFromStage.connect(*this, &SketchPad::endStroke);
}

void SketchPad::updateLayout() {
    // The new bitmap is blank, so the picture has to come from the record.
    bitmapCache_->setBitmapData(Bitmap::create(QSize(viewWidth(), viewHeight())));
    showRecord();
}

void SketchPad::setCurrentBrush(const QString& name) {
    // One seed for both, so that the record holds the very lines that were seen.
    const Random random(runRandom().nextBits());
    // Made before anything changes, so that an unknown name leaves the present brush and its
    // stroke alone.
    auto brush = Brushes::getBrush(name, displayCanvas_, random);
    if (!brush)
        return;
    // The old brushes have to finish their stroke before they are replaced.
    endStroke();
    displayBrush_ = std::move(brush);
    cacheBrush_ = Brushes::getBrush(name, cachedCanvas_, random);
    updateStyles();
}

void SketchPad::setColor(Argb color) {
    style_.setHexColor(color);
    updateStyles();
}

void SketchPad::setThickness(int thickness) {
    style_.thickness = thickness;
    updateStyles();
}

void SketchPad::setOpacity(double opacity) {
    style_.alpha = opacity;
    updateStyles();
}

void SketchPad::updateStyles() {
    displayBrush_->style() = cacheBrush_->style() = style_;
}

void SketchPad::setCurrentGraphics(const Graphics& snapshot) {
    cachedCanvas_ = snapshot;
    showRecord();
}

void SketchPad::onPress() {
    cacheBrush_->strokeStart(finger());
    displayBrush_->strokeStart(finger());
    // Heard on the stage, so that a finger lifted beside the pad ends the stroke as well.
    release_ = Stage::current().on(PointerEvent::RELEASE, *this, &SketchPad::endStroke);
    // Some brushes draw while the finger rests.
    frames_ = everyFrame(*this, &SketchPad::showNewLines);
    dispatch(SketchEvent{SketchEvent::STROKE_STARTED});
}

void SketchPad::onMove() {
    if (!isDrawing())
        return;
    displayBrush_->stroke(finger());
    cacheBrush_->stroke(finger());
    showNewLines();
}

void SketchPad::endStroke() {
    if (!isDrawing())
        return;
    release_.disconnect();
    frames_.disconnect();
    cacheBrush_->strokeEnd();
    displayBrush_->strokeEnd();
    // Brings the bitmap up to date before listeners learn that the stroke is complete.
    showNewLines();
    dispatch(SketchEvent{SketchEvent::STROKE_COMPLETE});
}

BrushPoint SketchPad::finger() const {
    const QPointF position = pointerPosition();
    return {static_cast<int>(position.x()), static_cast<int>(position.y())};
}

void SketchPad::showNewLines() {
    displayCanvas_.drawInto(*bitmapCache_->bitmapData());
    // Lines left here would be drawn again each time, and translucent ones would build up.
    displayCanvas_.clear();
}

void SketchPad::showRecord() {
    // Lines still waiting are dropped, or they would later land on top of the repainted record.
    displayCanvas_.clear();
    bitmapCache_->bitmapData()->fill(TRANSPARENT);
    cachedCanvas_.drawInto(*bitmapCache_->bitmapData());
}

}
