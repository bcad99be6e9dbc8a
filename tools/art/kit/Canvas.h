#pragma once

#include "art/kit/Shapes.h"

#include <QImage>
#include <QPainter>

#include <map>
#include <memory>

class QSvgRenderer;

namespace brimlux::tools {

/// A colour as 0xRRGGBB and how much it covers.
struct Paint {
    Paint(QRgb rgb, double opacity = 1) : color(rgb) { color.setAlphaF(static_cast<float>(opacity)); }

    QColor color;
};

/// One of the drawings in art/motifs, with the colour that its "currentColor" stands for.
struct Motif {
    const char* name;
    QRgb tint = 0;
};

/// Draws on a picture in units that make it `SIDE` by `SIDE`.
class Canvas {
public:
    /// Divisible by most small numbers, so that grids come out whole.
    static constexpr double SIDE = 120;

    /// With `Wrapped`, whatever leaves on one side comes back on the other, so the picture tiles. It is then
    /// drawn without anti-aliasing, which would show hairlines between shapes that abut: draw large and
    /// shrink.
    enum class Edges { Clipped, Wrapped };

    explicit Canvas(QImage ground, Edges edges = Edges::Clipped);
    ~Canvas();

    void fill(const QPainterPath& path, Paint paint);
    void stroke(const QPainterPath& path, Paint paint, double width, Qt::PenCapStyle cap = Qt::RoundCap);
    void stamp(Motif motif, QPointF centre, double size, double degrees = 0);

    /// Whatever `draw` paints shows only inside `window`.
    void within(const QPainterPath& window, const std::function<void()>& draw);

    /// Ends the drawing.
    [[nodiscard]] QImage finish();

private:
    void drawEverywhere(const QRectF& bounds, const std::function<void()>& draw);
    [[nodiscard]] QSvgRenderer& drawingOf(Motif motif);

    QImage image_;
    QPainter painter_;
    Edges edges_;
    QPainterPath window_;
    std::map<std::pair<QString, QRgb>, std::unique_ptr<QSvgRenderer>> drawings_;
};

}
