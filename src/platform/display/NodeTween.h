#pragma once

#include "platform/core/Tween.h"
#include "platform/display/Node.h"

namespace brimlux::inline platform {

/// The values that a node is to reach; what is left out stays.
struct NodeGoals {
    std::optional<double> x{};
    std::optional<double> y{};
    /// Both ways alike.
    std::optional<double> scale{};
    std::optional<double> rotation{};
    std::optional<double> width{};
    std::optional<double> height{};
    std::optional<double> alpha{};
};

/// Animates a node: `tween(*menu, {.y = 0}, {.duration = 550ms}).onComplete(*this, &EditView::onShown);`.
Tween tween(Node& node, const NodeGoals& goals, TweenTiming timing);

}
