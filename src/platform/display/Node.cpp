/*
 * Does the placement, measuring, hit testing and repaint bookkeeping of one node of the display
 * tree. Setters that alter the picture call markForRepaint or invalidate before they store the new
 * value, since the old area has to be found from the old state. Extents are measured on demand and
 * kept until a change resets them; a change also resets what the node's holders keep, up the
 * parents and from a mask to the node it masks. Points reach the stage through the transforms
 * multiplied along the parents.
 */
#include "platform/display/Node.h"

#include "platform/display/Stage.h"

#include <cmath>

namespace brimlux::inline platform {

// Leaves the node's own extents alone, as they are in its own units and placement does not alter
// them; markForRepaint resets those of its holders.
template <class T>
void Node::changePlacement(T& property, const T& value) {
    if (property == value)
        return;
    markForRepaint();
    property = value;
}

void Node::setPosition(QPointF position) {
    // A layout that divides by the size of something empty must not poison the tree.
    if (std::isfinite(position.x()) && std::isfinite(position.y()))
        changePlacement(position_, position);
}

void Node::setScale(double horizontal, double vertical) {
    if (std::isfinite(horizontal) && std::isfinite(vertical))
        changePlacement(scale_, {horizontal, vertical});
}

void Node::setRotation(double degrees) {
    if (std::isfinite(degrees))
        changePlacement(rotation_, degrees);
}

double Node::width() const {
    return transform().mapRect(bounds()).width();
}

double Node::height() const {
    return transform().mapRect(bounds()).height();
}

void Node::setWidth(double width) {
    // Empty bounds give infinity or NaN here, which setScale ignores, so the scale stays.
    // Otherwise 50 asked of bounds 200 wide gives 0.25.
    setScaleX(std::max(width, 0.0) / bounds().width());
}

void Node::setHeight(double height) {
    setScaleY(std::max(height, 0.0) / bounds().height());
}

void Node::setGeometry(double x, double y, double width, double height) {
    setPosition(x, y);
    setWidth(width);
    setHeight(height);
}

void Node::scaleToWidth(double width) {
    setScale(std::max(width, 0.0) / bounds().width());
}

void Node::scaleToHeight(double height) {
    setScale(std::max(height, 0.0) / bounds().height());
}

void Node::setAlpha(double alpha) {
    changePlacement(alpha_, std::clamp(alpha, 0.0, 1.0));
}

void Node::setVisible(bool isVisible) {
    changePlacement(isVisible_, isVisible);
}

void Node::setBlendMode(BlendMode mode) {
    changePlacement(blendMode_, mode);
}

void Node::setCached(bool isCached) {
    changePlacement(isCached_, isCached);
}

void Node::setTint(std::optional<Rgb> tint) {
    if (tint == tint_)
        return;
    invalidate();
    tint_ = tint;
}

void Node::setMask(Ref<Node> mask) {
    invalidate();
    if (mask_)
        mask_->masked_.reset();
    mask_ = std::move(mask);
    if (mask_)
        mask_->masked_ = refTo(*this);
}

void Node::setClipRect(std::optional<QRectF> rect) {
    if (rect == clipRect_)
        return;
    invalidate();
    clipRect_ = rect;
}

void Node::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

bool Node::isOnStage() const {
    return isStage_ || (parent_ && parent_->isOnStage());
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

QTransform Node::transform() const {
    // Qt applies the last call first: a point is scaled, turned, then moved. With scale 2,
    // rotation 90 and position (10, 0), the point (1, 0) becomes (2, 0), (0, 2) and (10, 2).
    return QTransform::fromTranslate(x(), y()).rotate(rotation_).scale(scaleX(), scaleY());
}

QTransform Node::stageTransform() const {
    return parent_ ? transform() * parent_->stageTransform() : transform();
}

QPointF Node::pointerPosition() const {
    return fromStage(Stage::current().pointer());
}

QRectF Node::boundsIn(const Node& space) const {
    return (stageTransform() * space.stageTransform().inverted()).mapRect(bounds());
}

Node* Node::hitTest(QPointF point) {
    if (!isVisible_ || !isPointerEnabled_ || !bounds().contains(point))
        return nullptr;
    if (mask_ && !mask_->hitTest(mask_->transform().inverted().map(point)))
        return nullptr;
    return hitContent(point);
}

void Node::bubble(Event& event) {
    // Taken in full, with references, before the first dispatch: a listener may then remove or
    // move nodes without changing the route or destroying a node on it.
    std::vector<Ref<Node>> path;
    for (Node* node = this; node; node = node->parent_)
        path.push_back(refTo(*node));
    for (const Ref<Node>& node : path)
        node->dispatch(event);
}

void Node::startDrag(std::optional<QRectF> limits) {
    if (!parent_)
        return;
    // In the parent's units: a node at x 50 grabbed at 60 keeps an offset of -10, so a pointer at
    // 100 puts it at 90, or at 80 if the limits end there.
    const QPointF offset = position_ - parent_->pointerPosition();
    drag_ = Stage::current().pointerMoved.connect(*this, [this, offset, limits] {
        if (!parent_)
            return;
        QPointF place = parent_->pointerPosition() + offset;
        if (limits) {
            // std::clamp needs its lower bound first, which a rectangle of negative width or
            // height would break.
            const QRectF area = limits->normalized();
            place = {std::clamp(place.x(), area.left(), area.right()),
                     std::clamp(place.y(), area.top(), area.bottom())};
        }
        setPosition(place);
    });
}

void Node::invalidate() {
    markForRepaint();
    extents_.reset();
    layer_.reset();
}

void Node::invalidate(QRectF area) {
    if (!masked_.expired()) {
        invalidate();
        return;
    }
    // Extents stay, since the bounds do not change, but a layer kept by the node or a holder would
    // still show the old pixels.
    for (Node* node = this; node; node = node->holder())
        node->layer_.reset();
    if (isOnStage())
        Stage::current().damage(stageArea(area));
}

const Node::Extents& Node::extents() const {
    if (!extents_) {
        extents_ = measure();
        if (clipRect_)
            extents_ = {*clipRect_, extents_->painted & *clipRect_};
    }
    return *extents_;
}

QRect Node::stageArea(QRectF area) const {
    for (const Node* node = this; node && !area.isEmpty(); node = node->parent_) {
        if (!node->isVisible_ || node->alpha_ <= 0)
            return {};
        // The clip is in the node's own units, so it applies before the step up to the parent.
        area = node->transform().mapRect(node->clipRect_ ? area & *node->clipRect_ : area);
    }
    if (area.isEmpty())
        return {};
    // Smoothing and snapping to whole pixels reach a little beyond the exact area.
    constexpr double FRINGE = 2;
    return (area.adjusted(-FRINGE, -FRINGE, FRINGE, FRINGE) & Stage::current().rect()).toAlignedRect();
}

Node* Node::holder() const {
    return parent_ ? parent_ : masked_.lock().get();
}

// The area that the node covers now is damaged at once, and the one it will cover at the next rendering.
void Node::markForRepaint() {
    if (const auto masked = masked_.lock()) {
        masked->invalidate();
        return;
    }
    if (!isMarkedForRepaint_ && isOnStage()) {
        isMarkedForRepaint_ = true;
        Stage::current().noteChange(*this);
    }
    // Runs even when the node is already marked, because a holder may have been measured again
    // since.
    for (Node* node = holder(); node; node = node->holder()) {
        node->extents_.reset();
        node->layer_.reset();
    }
}

void Node::announceStage() {
    const bool isOn = isOnStage();
    // Moving between two parents on the stage leaves the state as it was, so neither signal fires.
    if (std::exchange(isAnnouncedOnStage_, isOn) == isOn)
        return;
    if (isOn) {
        addedToStage.emit();
        Stage::current().nodeAdded.emit(*this);
    } else {
        layer_.reset();
        removedFromStage.emit();
    }
}

}
