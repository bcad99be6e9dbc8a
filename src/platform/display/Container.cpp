/*
 * Keeps an ordered list of owning references to the children, back to front, and a bare parent
 * pointer in each child. Removing a node, or adding one that has a parent, goes through detach;
 * the child announces its stage state only once the links are settled. Areas, hits and names are
 * worked out by walking that list.
 */
#include "platform/display/Container.h"

#include <cassert>

namespace brimlux::inline platform {

Container::~Container() {
    for (const Ref<Node>& child : children_)
        child->parent_ = nullptr;
}

void Container::addChildAt(Ref<Node> child, int index) {
    assert(child && !isWithin(*child));
    // Detaching comes before the clamp, so the index counts the list without this child: re-adding
    // the back one of three passes 3, finds two left and lands at 2, on top.
    if (child->parent_)
        child->parent_->detach(*child);
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    child->markForRepaint();
    child->announceStage();
}

void Container::removeChild(Node& child) {
    if (child.parent_ != this)
        return;
    // Erasing the entry may drop the last other reference, and the child is still needed to
    // announce that it left.
    const Ref<Node> keepAlive = refTo(child);
    detach(child);
    child.announceStage();
}

void Container::removeChildren() {
    while (!children_.empty())
        removeChild(*children_.back());
}

int Container::childIndex(const Node& child) const {
    const auto found = std::ranges::find(children_, &child, &Ref<Node>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Node::Extents Container::measure() const {
    Extents all;
    for (const Ref<Node>& child : children_) {
        const QTransform transform = child->transform();
        all.measured |= transform.mapRect(child->bounds());
        if (child->isVisible())
            all.painted |= transform.mapRect(child->paintBounds());
    }
    return all;
}

Node* Container::hitContent(QPointF point) {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        bool hasArea = false;
        // A child scaled to zero has no inverse and is skipped.
        const QTransform toChild = (*child)->transform().inverted(&hasArea);
        if (Node* hit = hasArea ? (*child)->hitTest(toChild.map(point)) : nullptr)
            return areChildrenTargets_ ? hit : this;
    }
    return nullptr;
}

Ref<Node> Container::findNamed(const QString& name) const {
    for (const Ref<Node>& child : children_) {
        if (child->name() == name)
            return child;
        if (const auto* group = dynamic_cast<const Container*>(child.get())) {
            if (Ref<Node> found = group->findNamed(name))
                return found;
        }
    }
    return nullptr;
}

void Container::detach(Node& child) {
    // Must run while the parent link stands, as isOnStage and holder both follow it.
    child.markForRepaint();
    child.parent_ = nullptr;
    children_.erase(children_.begin() + childIndex(child));
}

void Container::announceStage() {
    Node::announceStage();
    // A listener may change the children.
    for (const auto snapshot = children_; const Ref<Node>& child : snapshot)
        child->announceStage();
}

}
