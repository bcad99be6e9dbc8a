#include "app/views/ZoomStep.h"

#include "platform/display/Container.h"

namespace brimlux::app {
namespace {

// Far beyond any use, but a wheel that spins on would otherwise run the scale out of the range of numbers.
constexpr double LEAST_SCALE = 0.01;
constexpr double GREATEST_SCALE = 100;

}

void applyZoomStep(Node& node, const GestureEvent& step) {
    const QPointF centre = node.parent()->fromStage(step.location);
    const double scale = std::clamp(node.scaleX() * step.scale, LEAST_SCALE, GREATEST_SCALE);
    node.setPosition(centre + (node.position() - centre) * scale / node.scaleX());
    node.setScale(scale);
}

}
