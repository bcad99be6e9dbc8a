/*
 * Turns the goals that are set into tween tracks, by a table that pairs each goal with a getter
 * and a setter of Node, and starts them as one tween.
 */
#include "platform/display/NodeTween.h"

#include <array>

namespace brimlux::inline platform {
namespace {

struct Property {
    std::string_view name;
    std::optional<double> NodeGoals::*goal;
    double (Node::*get)() const;
    void (Node::*set)(double);
};

// The one scale goal feeds two rows, so {.scale = 2, .alpha = 0} makes three tracks.
constexpr std::array PROPERTIES{
    Property{"x", &NodeGoals::x, &Node::x, &Node::setX},
    Property{"y", &NodeGoals::y, &Node::y, &Node::setY},
    Property{"scaleX", &NodeGoals::scale, &Node::scaleX, &Node::setScaleX},
    Property{"scaleY", &NodeGoals::scale, &Node::scaleY, &Node::setScaleY},
    Property{"rotation", &NodeGoals::rotation, &Node::rotation, &Node::setRotation},
    Property{"width", &NodeGoals::width, &Node::width, &Node::setWidth},
    Property{"height", &NodeGoals::height, &Node::height, &Node::setHeight},
    Property{"alpha", &NodeGoals::alpha, &Node::alpha, &Node::setAlpha},
};

}

Tween tween(Node& node, const NodeGoals& goals, TweenTiming timing) {
    std::vector<TweenTrack> tracks;
    for (const auto& [name, goal, get, set] : PROPERTIES) {
        // Tests whether a goal is present, not its value, so a goal of 0 still counts.
        if (const auto& end = goals.*goal)
            tracks.push_back({name, std::bind_front(get, &node), std::bind_front(set, &node), *end});
    }
    return Tween::start(node, std::move(tracks), timing);
}

}
