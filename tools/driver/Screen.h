#pragma once

#include "platform/display/Node.h"

#include <QStringList>

#include <vector>

/// Reads the stage as a user would: what it says, and where things can be touched.
namespace brimlux::tools::screen {

/// The visible nodes, topmost first, whether or not they are scrolled into view.
[[nodiscard]] std::vector<Ref<Node>> visibleNodes();

/// The words in view.
[[nodiscard]] QStringList texts();

/// Whether the node reacts to presses or clicks.
[[nodiscard]] bool isControl(const Node& node);

/// The controls that answer to a label, or to a name after '@', best match first.
[[nodiscard]] std::vector<Ref<Node>> controlsCalled(const QString& text);

/// The topmost visible node of that name; null when there is none.
[[nodiscard]] Ref<Node> nodeNamed(const QString& name);

/// The node's bounds on the stage.
[[nodiscard]] QRectF areaOf(const Node& node);

/// The part of the stage that the clip rectangles around the node leave it.
[[nodiscard]] QRectF viewportOf(const Node& node);

/// The scroller that the node lies in, which a drag anywhere in it moves; null when it lies in none.
[[nodiscard]] Ref<Node> scrolledAround(const Node& node);

/// Whether the node can be touched, or lies out of view in a scroller that can.
[[nodiscard]] bool canBeReached(const Node& node);

/// A point, as near its centre as may be, where a touch reaches the node; none when it is covered,
/// disabled or out of view.
[[nodiscard]] std::optional<QPointF> touchPointOf(const Node& node);

}
