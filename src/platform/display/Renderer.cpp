/*
 * Paints a node tree into one area of a bitmap, handing down a `State` of transform, opacity and
 * clip. `drawContent` starts the walk, and `drawChild` then chooses for each child between
 * painting straight onto the target and going through a layer, a separate bitmap that is tinted,
 * masked or blended as a whole. Nested renderers fill the layers, which may stay in their nodes
 * for later frames. Direct painting shares one painter, opened on first use and held until a blend
 * or the renderer's end.
 */
#include "platform/display/Renderer.h"

#include "platform/display/Container.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Compositing.h"

#include <QVarLengthArray>

namespace brimlux::inline platform {
namespace {

// A node zoomed beyond this is rendered afresh where it shows, rather than kept whole.
constexpr double MAX_CACHED_PIXELS = 4'000'000;

// One spare pixel on each side leaves room for smoothed edges. An empty area stays empty instead
// of growing to two pixels, so the `intersects` tests drop the node.
QRectF reachOf(const Node& node, const QTransform& transform) {
    const QRectF area = transform.mapRect(node.paintBounds());
    return area.isEmpty() ? QRectF() : area.adjusted(-1, -1, 1, 1);
}

bool differOnlyInPosition(const QTransform& one, const QTransform& other) {
    return one.m11() == other.m11() && one.m12() == other.m12() && one.m21() == other.m21() &&
           one.m22() == other.m22();
}

// Rounds each edge to the nearest pixel. `QRect` includes its bottom-right pixel, hence the minus
// one: 10.4 to 20.6 becomes pixels 10 to 20.
QRect roundedWithin(QRectF area, QRect limits) {
    area &= QRectF(limits);
    return {area.topLeft().toPoint(), area.bottomRight().toPoint() - QPoint(1, 1)};
}

}

Renderer::Renderer(Bitmap& target, QRect area, Purpose purpose)
    : target_(target), area_(area & target.rect()), purpose_(purpose) {}

void Renderer::drawContent(const Node& node, const QTransform& transform) {
    const State state{transform, 1, area_};
    if (!reachOf(node, transform).intersects(area_))
        return;
    if (node.tint_ || node.mask_)
        drawAsLayer(node, state, BlendMode::Normal);
    else
        drawPlain(node, state);
}

void Renderer::drawChild(const Node& node, State state) {
    state.alpha *= node.alpha_;
    if (!node.isVisible_ || state.alpha <= 0)
        return;
    state.transform = node.transform() * state.transform;
    if (!reachOf(node, state.transform).intersects(state.clip))
        return;
    const bool isCached = node.isCached_ && purpose_ == Purpose::Screen;
    if (isCached || node.tint_ || node.mask_ || node.blendMode_ != BlendMode::Normal)
        drawAsLayer(node, state, node.blendMode_);
    else
        drawPlain(node, state);
}

void Renderer::drawPlain(const Node& node, State state) {
    if (node.clipRect_)
        state.clip = roundedWithin(state.transform.mapRect(*node.clipRect_), state.clip);
    if (state.clip.isEmpty())
        return;
    if (const auto* container = dynamic_cast<const Container*>(&node))
        drawChildren(*container, state);
    else
        node.paint(painterFor(state));
}

// A full-screen menu would otherwise pay, in every frame, for the picture and the backdrop that it hides.
void Renderer::drawChildren(const Container& container, const State& state) {
    const std::vector<Ref<Node>>& children = container.children();
    QVarLengthArray<QRect> clips;
    // Goes from the topmost child down, noting a clip for each until nothing is left to see; the
    // second loop paints back up from the deepest one noted. If the fourth of five children covers
    // everything, `clips` gets two entries and only the fourth and fifth are drawn.
    for (QRect open = state.clip; !open.isEmpty() && clips.size() < container.numChildren();) {
        clips.append(open);
        open = leftToSee(open, *children[children.size() - clips.size()], state);
    }
    for (; !clips.isEmpty(); clips.removeLast())
        drawChild(*children[children.size() - clips.size()], {state.transform, state.alpha, clips.last()});
}

QRect Renderer::leftToSee(QRect area, const Node& child, State state) {
    const bool isLayer =
        child.isCached_ || child.tint_ || child.mask_ || child.blendMode_ != BlendMode::Normal;
    if (!child.isVisible_ || state.alpha * child.alpha_ < 1 || isLayer)
        return area;
    state.transform = child.transform() * state.transform;
    // Only what spans the area one way can make its bounds any smaller.
    const QRectF overlap = reachOf(child, state.transform) & QRectF(area);
    // A strip of 100 by 40 along the top of a 100 by 100 area leaves 100 by 60; a 60 by 60 corner
    // leaves the bounds unchanged.
    if (overlap.width() < area.width() && overlap.height() < area.height())
        return area;
    if (child.clipRect_)
        state.clip = roundedWithin(state.transform.mapRect(*child.clipRect_), state.clip);

    if (const auto* container = dynamic_cast<const Container*>(&child)) {
        for (const Ref<Node>& inner : container->children())
            area = leftToSee(area, *inner, state);
        return area;
    }
    return (QRegion(area) - (child.solidPixels(state.transform) & state.clip)).boundingRect();
}

void Renderer::drawAsLayer(const Node& node, const State& state, BlendMode mode) {
    const Ref<LayerCache> layer = layerFor(node, state);
    // A kept layer may have been rendered at another position. The shift is rounded to whole
    // pixels, so its image is not resampled: 3.4 pixels to the right moves it by 3.
    const QPointF moved = state.transform.map(QPointF()) - layer->transform.map(QPointF());
    const QRect place(layer->origin + moved.toPoint(), layer->pixels->size());
    if (mode == BlendMode::Normal) {
        painterFor({{}, state.alpha, state.clip}).drawImage(place.topLeft(), layer->pixels->image());
        return;
    }

    const QRect shown = place & state.clip;
    if (shown.isEmpty())
        return;
    // `draw` works on the same bitmap, so the painter has to let go of it first. The next
    // `painterFor` opens it again.
    if (painter_.isActive())
        painter_.end();
    const auto piece = Bitmap::fromImage(layer->pixels->image().copy(shown.translated(-place.topLeft())));
    const auto transform = QTransform::fromTranslate(shown.x(), shown.y());
    draw(target_, *piece, {.transform = transform, .alpha = state.alpha, .blendMode = mode});
}

Ref<LayerCache> Renderer::layerFor(const Node& node, const State& state) const {
    const QRectF reach = reachOf(node, state.transform);
    const bool isKept = purpose_ == Purpose::Screen && reach.width() * reach.height() <= MAX_CACHED_PIXELS;
    // Only the transform is compared, so a node whose content has changed must have lost its
    // `layer_` by now. A kept layer covers the whole reach, not just the clip, so that it still
    // serves when the node moves.
    if (isKept && node.layer_ && differOnlyInPosition(node.layer_->transform, state.transform))
        return node.layer_;

    const QRect area = (isKept ? reach : reach & QRectF(state.clip)).toAlignedRect();
    auto layer = std::make_shared<LayerCache>(
        LayerCache{renderLayer(node, state.transform, area), state.transform, area.topLeft()});
    if (isKept)
        node.layer_ = layer;
    return layer;
}

Ref<Bitmap> Renderer::renderLayer(const Node& node, const QTransform& transform, QRect area) const {
    const QTransform toLayer = transform * QTransform::fromTranslate(-area.x(), -area.y());
    Ref<Bitmap> layer = Bitmap::create(area.size());
    const State whole{toLayer, 1, layer->rect()};
    // Calling `drawChild` here would choose a layer again and never end. The nested renderer dies
    // with this statement, which closes its painter before the next one opens on the same image.
    Renderer(*layer, layer->rect(), purpose_).drawPlain(node, whole);

    QPainter painter(&layer->editImage());
    if (node.tint_) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(layer->rect(), QColor::fromRgb(*node.tint_));
    }
    // The mask is placed in the node's own units, and only its opacity counts. A hidden mask draws
    // nothing and so erases the whole node.
    if (node.mask_) {
        const Ref<Bitmap> mask = Bitmap::create(area.size());
        Renderer(*mask, mask->rect(), purpose_).drawChild(*node.mask_, whole);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask->image());
    }
    return layer;
}

QPainter& Renderer::painterFor(const State& state) {
    if (!painter_.isActive()) {
        painter_.begin(&target_.editImage(area_));
        painterClip_ = {};
    }
    // Qt reads a clip in the current transform, hence the reset. The clip is set only when it
    // differs from the last one, so a node's `paint` that narrows it must restore it.
    if (std::exchange(painterClip_, state.clip) != state.clip) {
        painter_.resetTransform();
        painter_.setClipRect(state.clip);
    }
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
    painter_.setTransform(state.transform);
    painter_.setOpacity(state.alpha);
    return painter_;
}

}
