#pragma once

#include "platform/display/Node.h"

#include <QPainter>

namespace brimlux::inline platform {

class Bitmap;

/// A node rendered on its own, with its tint and mask applied.
struct LayerCache {
    Ref<Bitmap> pixels;
    /// The transform that it was rendered under, and where its top-left pixel lay then.
    QTransform transform;
    QPoint origin;
};

/// Draws nodes into an area of a bitmap. The stage and the functions of "Rendering.h" are its users.
class Renderer {
public:
    /// For the screen, nodes are cached and may move by half a pixel; for a picture they are drawn exactly.
    enum class Purpose { Screen, Picture };

    Renderer(Bitmap& target, QRect area, Purpose purpose);

    /// Draws the node under `transform`, in place of its own placement, opacity and blend mode.
    void drawContent(const Node& node, const QTransform& transform);

private:
    struct State {
        QTransform transform;
        double alpha;
        QRect clip;
    };

    void drawChild(const Node& node, State state);
    void drawPlain(const Node& node, State state);
    void drawChildren(const Container& container, const State& state);
    /// The bounds of what is left to see of `area` once a child has been drawn over it.
    [[nodiscard]] static QRect leftToSee(QRect area, const Node& child, State state);
    void drawAsLayer(const Node& node, const State& state, BlendMode mode);
    [[nodiscard]] Ref<LayerCache> layerFor(const Node& node, const State& state) const;
    [[nodiscard]] Ref<Bitmap> renderLayer(const Node& node, const QTransform& transform, QRect area) const;
    QPainter& painterFor(const State& state);

    Bitmap& target_;
    QRect area_;
    Purpose purpose_;
    QPainter painter_;
    QRect painterClip_;
};

}
