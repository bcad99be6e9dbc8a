#pragma once

#include "platform/core/Object.h"

#include <QSize>
#include <QTransform>

namespace brimlux::inline platform {

class Bitmap;
class Node;

/// Draws a node and everything in it over a bitmap; `transform` maps the node's own units to pixels. The
/// node's own placement, visibility, opacity and blend mode play no part; those of its children do.
void drawNode(Bitmap& target, const Node& node, const QTransform& transform = {});

/// A new transparent bitmap that the node's bounds are stretched to fill.
[[nodiscard]] Ref<Bitmap> rasterize(const Node& node, QSize size);

}
