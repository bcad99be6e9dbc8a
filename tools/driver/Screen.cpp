/*
 * Answers questions about the stage by walking its node tree afresh on each call, so an answer
 * holds only until time passes or the stage changes. Labels lead to controls by climbing from the
 * text to an ancestor that listens. Whether something can be touched is settled by the stage's own
 * hit test, within the part that the surrounding clips leave visible.
 */
#include "driver/Screen.h"

#include "platform/display/Stage.h"

namespace brimlux::tools::screen {
namespace {

// Children go in back to front and before their parent, so a container holding A and then B yields
// B, A, container. A hidden or fully transparent node takes its whole subtree with it.
void collect(const Ref<Node>& node, std::vector<Ref<Node>>& nodes) {
    if (!node->isVisible() || node->alpha() <= 0)
        return;
    if (const auto* container = dynamic_cast<const Container*>(node.get())) {
        for (auto child = container->children().rbegin(); child != container->children().rend(); ++child)
            collect(*child, nodes);
    }
    nodes.push_back(node);
}

// Whole screens listen for presses too, but a title on one is not its label.
bool isScreen(const Node& node) {
    const QRectF area = areaOf(node) & Stage::current().rect();
    const QSize stage = Stage::current().size();
    // On a stage of 720 by 1280, a panel of 720 by 800 covers 62.5 percent and counts as a screen.
    return area.width() * area.height() > 0.6 * stage.width() * stage.height();
}

Ref<Node> controlAround(Node& label) {
    // The label itself is tested whatever its size; the climb stops at the first ancestor as large
    // as a screen.
    for (Node* node = &label; node && (node == &label || !isScreen(*node)); node = node->parent()) {
        if (isControl(*node))
            return refTo(*node);
    }
    return nullptr;
}

}

std::vector<Ref<Node>> visibleNodes() {
    std::vector<Ref<Node>> nodes;
    collect(refTo(Stage::current()), nodes);
    return nodes;
}

QStringList texts() {
    QStringList words;
    for (const Ref<Node>& node : visibleNodes()) {
        if (const QString caption = node->caption();
            !caption.isEmpty() && areaOf(*node).intersects(viewportOf(*node)))
            words.append(caption);
    }
    return words;
}

bool isControl(const Node& node) {
    return node.hasListeners(PointerEvent::PRESS) || node.hasListeners(PointerEvent::CLICK);
}

// A name must match exactly, and its node is returned whether or not it listens. A label matches
// by its beginning, ignoring case, with full matches ahead of the rest: "save" finds "Save" before
// "Save as", even if the latter lies on top.
std::vector<Ref<Node>> controlsCalled(const QString& text) {
    std::vector<Ref<Node>> exact;
    std::vector<Ref<Node>> starting;
    for (const Ref<Node>& node : visibleNodes()) {
        if (text.startsWith('@')) {
            if (node->name() == text.mid(1))
                exact.push_back(node);
        } else if (const QString label = node->caption().trimmed();
                   label.startsWith(text, Qt::CaseInsensitive)) {
            if (Ref<Node> control = controlAround(*node))
                (label.size() == text.size() ? exact : starting).push_back(std::move(control));
        }
    }
    exact.insert(exact.end(), starting.begin(), starting.end());
    return exact;
}

Ref<Node> nodeNamed(const QString& name) {
    const std::vector<Ref<Node>> nodes = controlsCalled('@' + name);
    return nodes.empty() ? nullptr : nodes.front();
}

QRectF areaOf(const Node& node) {
    return node.boundsIn(Stage::current());
}

QRectF viewportOf(const Node& node) {
    QRectF viewport = Stage::current().rect();
    // Starts at the parent, so the node's own clip is not applied.
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (const auto& clip = ancestor->clipRect())
            viewport &= ancestor->stageTransform().mapRect(*clip);
    }
    return viewport;
}

// A scroller listens for the presses on its whole window, and clips to it.
Ref<Node> scrolledAround(const Node& node) {
    Node* scroller = node.parent();
    while (scroller && !scroller->hasListeners(PointerEvent::PRESS))
        scroller = scroller->parent();
    if (!scroller)
        return nullptr;
    // `viewportOf` leaves out the scroller's own clip, so it is added here. An ancestor that still
    // shows the whole stage is taken for a screen, not a scroller.
    QRectF shown = viewportOf(*scroller);
    if (const auto& clip = scroller->clipRect())
        shown &= scroller->stageTransform().mapRect(*clip);
    return shown != Stage::current().rect() ? refTo(*scroller) : nullptr;
}

bool canBeReached(const Node& node) {
    // A node out of view is judged by its scroller. Without one it is tested itself, and fails for
    // having no visible area.
    const Ref<Node> content = areaOf(node).intersects(viewportOf(node)) ? nullptr : scrolledAround(node);
    return touchPointOf(content ? *content : node).has_value();
}

std::optional<QPointF> touchPointOf(const Node& node) {
    const QRectF area = areaOf(node) & viewportOf(node);
    if (area.isEmpty())
        return std::nullopt;
    // Tries up to 25 points of the visible part, the middle first, so a button half scrolled away
    // is touched in the half that shows. A hit on a descendant counts as well.
    constexpr std::array SHARES{0.5, 0.35, 0.65, 0.2, 0.8};
    for (const double across : SHARES) {
        for (const double down : SHARES) {
            const QPointF point = area.topLeft() + QPointF(area.width() * across, area.height() * down);
            if (const Node* hit = Stage::current().hitTest(point); hit && hit->isWithin(node))
                return point;
        }
    }
    return std::nullopt;
}

}
