#pragma once

#include "platform/core/Signal.h"
#include "platform/graphics/Color.h"

#include <QRectF>
#include <QTransform>

#include <optional>
#include <variant>
#include <vector>

class QPainter;

namespace brimlux::inline platform {

class Bitmap;

struct LineStyle {
    /// In the drawing's units. 0 is a hairline: one pixel at any scale.
    double width = 1;
    Rgb color = BLACK;
    double alpha = 1;
    Qt::PenCapStyle caps = Qt::RoundCap;
    Qt::PenJoinStyle joints = Qt::RoundJoin;
    double miterLimit = 3;

    bool operator==(const LineStyle&) const = default;
};

struct GradientStop {
    /// From 0 to 1.
    double position;
    Rgb color;
    double alpha = 1;
};

struct SolidFill {
    Rgb color = BLACK;
    double alpha = 1;
};

struct LinearGradientFill {
    QPointF from;
    QPointF to;
    std::vector<GradientStop> stops;
};

struct RadialGradientFill {
    QPointF centre;
    double radius;
    std::vector<GradientStop> stops;
};

/// Repeats a bitmap as tiles.
struct BitmapFill {
    Ref<const Bitmap> tile;
    QTransform transform{};
};

using Fill = std::variant<SolidFill, LinearGradientFill, RadialGradientFill, BitmapFill>;

/// A vector drawing that keeps its commands, so that it can be shown, or rendered again at any scale.
///
/// Copies are cheap and share the commands that they have in common, which makes them good undo states.
class Graphics {
public:
    Graphics() = default;
    Graphics(const Graphics& other) : content_(other.content_) {}
    Graphics& operator=(const Graphics& other);

    /// Forgets the commands, the line style and the pen's position.
    void clear();

    /// Outlines what follows; none switches the outline off.
    void lineStyle(std::optional<LineStyle> style);
    /// Fills what follows, up to `endFill` or the next `beginFill`. Where outlines overlap, they cut holes.
    void beginFill(Fill fill);
    void endFill();

    void moveTo(QPointF point);
    void lineTo(QPointF point);
    /// A quadratic curve.
    void curveTo(QPointF control, QPointF end);

    void drawRect(QRectF rect) { drawRoundRect(rect, 0); }
    /// `cornerDiameter` is the width of the circle that rounds each corner.
    void drawRoundRect(QRectF rect, double cornerDiameter);
    void drawCircle(QPointF centre, double radius);

    [[nodiscard]] bool isEmpty() const { return content_.bounds.isNull(); }
    /// Includes the width of the lines.
    [[nodiscard]] QRectF bounds() const { return content_.bounds; }
    /// Whether a fill or a line covers the point, however transparent it is.
    [[nodiscard]] bool contains(QPointF point) const;

    /// Draws over the target, anti-aliased.
    void drawInto(Bitmap& target, const QTransform& transform = {}) const;
    void paint(QPainter& painter) const;

    /// Sent before every change.
    Signal<> changing;

private:
    struct Command;
    struct Chunk;
    class Player;

    struct Content {
        Ref<Chunk> lastChunk;
        std::optional<LineStyle> line;
        QPointF pen;
        QRectF bounds;
    };

    void append(Command command);
    void cover(QRectF area);

    Content content_;
};

}
