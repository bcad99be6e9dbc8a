/*
 * Records a vector drawing as a list of commands and replays it to paint it or to test a point
 * against it. The drawing methods append commands and keep the pen, the line style and the bounds
 * up to date; `Player` later turns the commands into paths, each with its brush or pen, and hands
 * them to a sink. Commands sit in chunks linked from newest to oldest, so copying a drawing only
 * shares its last chunk, and whichever copy is extended next starts a chunk of its own. Changes
 * are announced before they are made.
 */
#include "platform/graphics/Graphics.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/kernels/Segment.h"

#include <QPainter>
#include <QPainterPath>

namespace brimlux::inline platform {
namespace {

struct MoveTo {
    QPointF point;
};

struct LineTo {
    QPointF point;
};

struct CurveTo {
    QPointF control;
    QPointF end;
};

struct RoundRect {
    QRectF rect;
    double cornerRadius;
};

QColor toQColor(Rgb color, double alpha) {
    QColor result = QColor::fromRgb(color);
    result.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

// QGradient itself holds the data of its linear and radial subclasses, so passing one by value as
// the base loses nothing.
QBrush withStops(QGradient gradient, const std::vector<GradientStop>& stops) {
    // Qt keeps one stop per position, so a hard edge needs its two stops a hair apart.
    constexpr double HAIR = 1e-6;
    double lowest = 0;
    auto remaining = static_cast<double>(stops.size());
    for (const GradientStop& stop : stops) {
        // Keeps positions rising and leaves room for the stops still to come. Two stops at 0.5
        // land on 0.5 and 0.500001; two at 1 land on 0.999999 and 1. A stop placed before its
        // predecessor is moved to just after it.
        const double position = std::min(std::max(stop.position, lowest), 1 - HAIR * --remaining);
        gradient.setColorAt(position, toQColor(stop.color, stop.alpha));
        lowest = position + HAIR;
    }
    return gradient;
}

struct ToBrush {
    QBrush operator()(const SolidFill& fill) const { return toQColor(fill.color, fill.alpha); }
    QBrush operator()(const LinearGradientFill& fill) const {
        return withStops(QLinearGradient(fill.from, fill.to), fill.stops);
    }
    QBrush operator()(const RadialGradientFill& fill) const {
        return withStops(QRadialGradient(fill.centre, fill.radius), fill.stops);
    }
    QBrush operator()(const BitmapFill& fill) const {
        QBrush brush(fill.tile->image());
        brush.setTransform(fill.transform);
        return brush;
    }
};

QPen toPen(const LineStyle& style) {
    QPen pen(toQColor(style.color, style.alpha), style.width, Qt::SolidLine, style.caps, style.joints);
    pen.setMiterLimit(style.miterLimit);
    return pen;
}

using Tool = std::variant<QBrush, QPen>;

void paintPath(QPainter& painter, const QPainterPath& path, const Tool& tool) {
    if (const auto* pen = std::get_if<QPen>(&tool))
        painter.strokePath(path, *pen);
    else if (const auto& brush = std::get<QBrush>(tool); brush.color().alpha() > 0)
        painter.fillPath(path, brush);
}

/// The path in pixels, if it is one straight line whose ends stay round and whose width is a pixel or more.
std::optional<kernels::Segment> asSegment(const QPainterPath& path, const Tool& tool,
                                          const QTransform& transform) {
    constexpr double MAX_STRETCH = 0.02;
    const auto* pen = std::get_if<QPen>(&tool);
    const double scale = transform.m11();
    // A mirrored drawing has a negative scale and fails this comparison, so it is left to
    // QPainter.
    const bool isEven =
        transform.type() <= QTransform::TxScale && std::abs(transform.m22() - scale) <= MAX_STRETCH * scale;
    // Two elements are a start and one line. The width is measured in pixels: a pen of 0.5 at a
    // scale of 1.5 is 0.75 wide and is turned away, at a scale of 3 it is 1.5 and passes.
    if (!pen || !isEven || path.elementCount() != 2 || pen->capStyle() != Qt::RoundCap ||
        pen->widthF() * scale < 1)
        return std::nullopt;
    return kernels::Segment{transform.map(QLineF(path.elementAt(0), path.elementAt(1))),
                            pen->widthF() * scale, rgbOf(pen->color().rgb()), pen->color().alphaF()};
}

}

struct Graphics::Command {
    // A fill is held by pointer to keep commands small: a sketch has hundreds of thousands.
    std::variant<std::optional<LineStyle>, Ref<const Fill>, MoveTo, LineTo, CurveTo, RoundRect> action;
};

/// A run of commands. Once a second drawing shares a chunk, it no longer changes.
struct Graphics::Chunk {
    // The older chunk, or null in the first. The destructor takes this link out of a chunk before
    // letting go of it, so that chunk's own destructor finds nothing to follow, and stops at the
    // first chunk that something else still holds.
    Ref<Chunk> previous;
    std::vector<Command> commands{};

    ~Chunk() {
        // Unlinks in a loop: a long chain would overflow the stack otherwise.
        while (previous.use_count() == 1)
            previous = std::exchange(previous->previous, nullptr);
    }
};

/// Replays commands as paths, each with the brush that fills it or the pen that outlines it.
class Graphics::Player {
public:
    using Sink = std::function<void(const QPainterPath&, const Tool&)>;

    static void play(const Chunk* last, Sink sink) {
        // The links run backwards, so the chunks are gathered first and then replayed from the
        // oldest.
        std::vector<const Chunk*> chunks;
        for (const Chunk* chunk = last; chunk; chunk = chunk->previous.get())
            chunks.push_back(chunk);
        Player player;
        player.sink_ = std::move(sink);
        for (const Chunk* chunk : std::vector(chunks.rbegin(), chunks.rend())) {
            for (const Command& command : chunk->commands)
                std::visit(player, command.action);
        }
        // Acts as a closing `endFill`: without it, a fill or a line still open at the end would
        // not reach the sink.
        player(Ref<const Fill>());
    }

    void operator()(const std::optional<LineStyle>& style) {
        // The line so far must go out with the old style. This also restarts `line_` at the pen,
        // which may have moved while no style was set.
        finishLine();
        style_ = style;
    }

    void operator()(const Ref<const Fill>& fill) {
        // The order matters: the line in progress joins the waiting outlines, the area is painted,
        // then the outlines over it, and only then does the new fill take over.
        finishLine();
        if (fill_)
            sink_(area_, std::visit(ToBrush{}, *fill_));
        for (const auto& [path, pen] : std::exchange(outlines_, {}))
            sink_(path, pen);
        fill_ = fill;
        area_ = QPainterPath(pen_);
    }

    void operator()(const MoveTo& move) {
        // The pen moves first because `finishLine` starts the next line where the pen is.
        pen_ = move.point;
        finishLine();
        if (fill_)
            area_.moveTo(pen_);
    }

    void operator()(const LineTo& line) {
        extend([&](QPainterPath& path) { path.lineTo(line.point); });
        pen_ = line.point;
    }

    void operator()(const CurveTo& curve) {
        extend([&](QPainterPath& path) { path.quadTo(curve.control, curve.end); });
        pen_ = curve.end;
    }

    void operator()(const RoundRect& shape) {
        // Adding the rectangle leaves the path's position on the shape, so the move that follows
        // takes it back to the pen and ends the outline there.
        extend([&](auto& path) { path.addRoundedRect(shape.rect, shape.cornerRadius, shape.cornerRadius); });
        (*this)(MoveTo{pen_});
    }

private:
    void extend(const auto& add) {
        if (fill_)
            add(area_);
        if (style_)
            add(line_);
    }

    // Lines inside a fill wait for it, so that they come out on top.
    void finishLine() {
        if (style_ && !line_.isEmpty()) {
            if (fill_)
                outlines_.emplace_back(line_, toPen(*style_));
            else
                sink_(line_, toPen(*style_));
        }
        line_ = QPainterPath(pen_);
    }

    Sink sink_;
    std::optional<LineStyle> style_;
    Ref<const Fill> fill_;
    QPointF pen_;
    QPainterPath line_;
    QPainterPath area_;
    // Outlines drawn since the fill began, each with the pen it had at the time.
    std::vector<std::pair<QPainterPath, QPen>> outlines_;
};

Graphics& Graphics::operator=(const Graphics& other) {
    changing.emit();
    content_ = other.content_;
    return *this;
}

void Graphics::clear() {
    *this = Graphics();
}

void Graphics::lineStyle(std::optional<LineStyle> style) {
    // Any style command makes `Player` end the current line, so repeating the same style would
    // break one outline in two and lose the joint between them.
    if (style == content_.line)
        return;
    append({style});
    content_.line = style;
}

void Graphics::beginFill(Fill fill) {
    append({std::make_shared<const Fill>(std::move(fill))});
}

void Graphics::endFill() {
    append({Ref<const Fill>()});
}

void Graphics::moveTo(QPointF point) {
    append({MoveTo{point}});
    content_.pen = point;
}

void Graphics::lineTo(QPointF point) {
    append({LineTo{point}});
    // The two points may come in any order, as `cover` normalises the rectangle. The old pen
    // position is taken out in the same step that stores the new one.
    cover({std::exchange(content_.pen, point), point});
}

void Graphics::curveTo(QPointF control, QPointF end) {
    append({CurveTo{control, end}});
    // The path gives the curve's true extent, not that of its control point: from (0, 0) by (5,
    // 10) to (10, 0) it rises only to 5.
    QPainterPath curve(std::exchange(content_.pen, end));
    curve.quadTo(control, end);
    cover(curve.boundingRect());
}

void Graphics::drawRoundRect(QRectF rect, double cornerDiameter) {
    append({RoundRect{rect, cornerDiameter / 2}});
    cover(rect);
}

void Graphics::drawCircle(QPointF centre, double radius) {
    // A square whose corners are rounded by half its side: radius 4 about (10, 10) gives an 8 x 8
    // square from (6, 6).
    drawRoundRect({centre - QPointF(radius, radius), QSizeF(radius, radius) * 2}, radius * 2);
}

bool Graphics::contains(QPointF point) const {
    // Spares the replay for points that are clearly outside.
    if (!bounds().contains(point))
        return false;
    bool isHit = false;
    Player::play(content_.lastChunk.get(), [&](const QPainterPath& path, const auto& tool) {
        const auto* pen = std::get_if<QPen>(&tool);
        // A line is hit anywhere within its stroked width. Colour and alpha are not looked at, so
        // an invisible fill counts as well. Once there is a hit, the costly stroking is skipped
        // for the remaining paths.
        isHit = isHit || (pen ? QPainterPathStroker(*pen).createStroke(path) : path).contains(point);
    });
    return isHit;
}

void Graphics::drawInto(Bitmap& target, const QTransform& transform) const {
    if (isEmpty())
        return;
    // The area is rounded outwards and widened by a pixel for the soft edges of antialiasing.
    QImage& image = target.editImage(transform.mapRect(bounds()).toAlignedRect().adjusted(-1, -1, 1, 1));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(transform);
    Player::play(content_.lastChunk.get(), [&](const QPainterPath& path, const Tool& tool) {
        // Segments are written straight into the image, between the painter's own paths, which
        // keeps the drawing order. They are already in pixels, whereas the painter applies the
        // transform itself.
        if (const auto segment = asSegment(path, tool, transform))
            kernels::drawSegment(image, *segment);
        else
            paintPath(painter, path, tool);
    });
}

void Graphics::paint(QPainter& painter) const {
    Player::play(content_.lastChunk.get(),
                 [&](const QPainterPath& path, const Tool& tool) { paintPath(painter, path, tool); });
}

void Graphics::append(Command command) {
    changing.emit();
    Ref<Chunk>& last = content_.lastChunk;
    // The count is 0 for an empty drawing and above 1 when a copy shares the chunk. Either way a
    // new chunk is linked in front, so the copy does not see what is added.
    if (last.use_count() != 1) {
        auto next = std::make_shared<Chunk>();
        next->previous = std::move(last);
        last = std::move(next);
    }
    last->commands.push_back(std::move(command));
}

void Graphics::cover(QRectF area) {
    // Half the line lies on each side of its path. A pen of width 0 still draws a hairline, so the
    // width counts as at least 1. A line of width 2 from (10, 10) to (4, 10) covers 3 to 11 across
    // and 9 to 11 down.
    const double margin = content_.line ? std::max(content_.line->width, 1.0) / 2 : 0;
    content_.bounds |= area.normalized().adjusted(-margin, -margin, margin, margin);
}

}
