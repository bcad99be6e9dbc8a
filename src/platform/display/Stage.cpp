/*
 * Collects damage between frames and repaints just those rectangles of a kept screen bitmap. A
 * change reaches `noteChange` or `damage`, the first one after a `render` emits `renderNeeded`,
 * and `render` then clears, redraws and returns the damaged region.
 */
#include "platform/display/Stage.h"

#include "platform/core/Runtime.h"
#include "platform/display/Renderer.h"
#include "platform/display/text/TextField.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::inline platform {
namespace {

// Each rectangle costs a walk of the tree, so beyond this many their union is cheaper.
constexpr int MAX_DAMAGE_RECTS = 8;

struct RunStage {
    Ref<Stage> stage = make<Stage>();
};

}

Stage::Stage() : screen_(Bitmap::create({1, 1}, Alpha::Opaque)) {
    isStage_ = true;
}

Stage& Stage::current() {
    return *runState<RunStage>().stage;
}

void Stage::resize(QSize size) {
    size = size.expandedTo({1, 1});
    if (std::exchange(size_, size) == size)
        return;
    damage({{}, size_});
    resized.emit();
}

void Stage::close() {
    closing.emit();
    removeChildren();
}

void Stage::setColor(Rgb color) {
    color_ = color;
    damage({{}, size_});
}

void Stage::setPointer(QPointF position) {
    pointer_ = position;
    pointerMoved.emit();
}

void Stage::setFocus(const Ref<TextField>& field) {
    const Ref<TextField> previous = focus();
    if (previous == field)
        return;
    // The new focus is stored before either field is told, so both see the final state when they
    // ask for it.
    focus_ = field;
    if (previous)
        previous->onFocusChanged();
    if (field)
        field->onFocusChanged();
    focusChanged.emit();
}

QRegion Stage::render() {
    // Keeps the `damage` calls below from asking for another render while this one gathers its
    // areas.
    isRenderRequested_ = true;
    for (const WeakRef<Node>& entry : std::exchange(changedNodes_, {})) {
        if (const Ref<Node> node = entry.lock()) {
            node->isMarkedForRepaint_ = false;
            // `noteChange` damaged the place the node had then; this adds the one it has now. A
            // node moved from 10 to 50 is thus erased at 10 and drawn at 50.
            if (node->isOnStage())
                damage(node->stageArea(node->paintBounds()));
        }
    }
    // A new bitmap holds nothing of the old picture, so all of it counts as damaged.
    if (screen_->size() != size_) {
        screen_ = Bitmap::create(size_, Alpha::Opaque);
        damaged_ = screen_->rect();
    }
    isRenderRequested_ = false;

    QRegion region = std::exchange(damaged_, {}) & screen_->rect();
    for (const QRect& area : region) {
        screen_->fillRect(area, opaque(color_));
        Renderer(*screen_, area, Renderer::Purpose::Screen).drawContent(*this, {});
    }
    return region;
}

void Stage::noteChange(Node& node) {
    changedNodes_.push_back(refTo(node));
    damage(node.stageArea(node.paintBounds()));
}

void Stage::damage(QRect area) {
    damaged_ += area;
    if (damaged_.rectCount() > MAX_DAMAGE_RECTS)
        damaged_ = damaged_.boundingRect();
    if (!std::exchange(isRenderRequested_, true))
        renderNeeded.emit();
}

}
