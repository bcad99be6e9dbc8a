#pragma once

#include "platform/display/Node.h"

#include <vector>

namespace brimlux::inline platform {

/// A node that owns other nodes and shows them back to front.
class Container : public Node {
public:
    ~Container() override;

    /// Makes a `T` and puts it on top: `label_ = add<TextField>();`.
    template <std::derived_from<Node> T, class... Args>
    Ref<T> add(Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Puts the node on top, taking it from wherever it was.
    void addChild(Ref<Node> child) { addChildAt(std::move(child), numChildren()); }
    /// Index 0 is the back; an index past the end is the top.
    void addChildAt(Ref<Node> child, int index);
    /// Does nothing when the node is not a child. May drop the last reference to it.
    void removeChild(Node& child);
    void removeChildren();

    [[nodiscard]] const std::vector<Ref<Node>>& children() const { return children_; }
    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    /// -1 when the node is not a child.
    [[nodiscard]] int childIndex(const Node& child) const;

    /// The first node of that name and class anywhere inside; null when there is none.
    template <std::derived_from<Node> T = Node>
    [[nodiscard]] Ref<T> find(const QString& name) const {
        return std::dynamic_pointer_cast<T>(findNamed(name));
    }

    /// While false the container takes the pointer as a whole: its children never become targets.
    void setPointerChildren(bool areTargets) { areChildrenTargets_ = areTargets; }

protected:
    [[nodiscard]] Extents measure() const override;
    [[nodiscard]] Node* hitContent(QPointF point) override;

private:
    [[nodiscard]] Ref<Node> findNamed(const QString& name) const;
    void detach(Node& child);
    void announceStage() override;

    std::vector<Ref<Node>> children_;
    bool areChildrenTargets_ = true;
};

}
