/*
 * Paints vector shapes and SVG drawings onto an image through one painter scaled to canvas units.
 * Fills, strokes and stamps each pass their bounds and a paint step to `drawEverywhere`, which
 * repeats the step for wrapped copies and applies the current window. Drawing must come before
 * `finish`, which ends the painter.
 */
#include "art/kit/Canvas.h"

#include <QFile>
#include <QSvgRenderer>

namespace brimlux::tools {

Canvas::Canvas(QImage ground, Edges edges) : image_(std::move(ground)), edges_(edges) {
    if (image_.hasAlphaChannel())
        image_.convertTo(QImage::Format_ARGB32_Premultiplied);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, edges == Edges::Clipped);
    painter_.scale(image_.width() / SIDE, image_.height() / SIDE);
}

Canvas::~Canvas() = default;

void Canvas::fill(const QPainterPath& path, Paint paint) {
    drawEverywhere(path.controlPointRect(), [&] { painter_.fillPath(path, paint.color); });
}

void Canvas::stroke(const QPainterPath& path, Paint paint, double width, Qt::PenCapStyle cap) {
    const QPen pen(paint.color, width, Qt::SolidLine, cap,
                   cap == Qt::RoundCap ? Qt::RoundJoin : Qt::MiterJoin);
    // The path's bounds ignore the pen: width 3 adds 6 units on each side, which also gives a
    // level line the height that `intersects` needs.
    drawEverywhere(path.controlPointRect() + 2 * QMarginsF(width, width, width, width),
                   [&] { painter_.strokePath(path, pen); });
}

void Canvas::stamp(Motif motif, QPointF centre, double size, double degrees) {
    QSvgRenderer& drawing = drawingOf(motif);
    // The corners lie about 0.71 of `size` from the centre, so this circle holds the drawing at
    // any angle.
    drawEverywhere(circle(centre, size).controlPointRect(), [&] {
        painter_.translate(centre);
        painter_.rotate(degrees);
        drawing.render(&painter_, QRectF(-size / 2, -size / 2, size, size));
    });
}

void Canvas::within(const QPainterPath& window, const std::function<void()>& draw) {
    window_ = window;
    draw();
    window_.clear();
}

QImage Canvas::finish() {
    painter_.end();
    return image_;
}

void Canvas::drawEverywhere(const QRectF& bounds, const std::function<void()>& draw) {
    const int reach = edges_ == Edges::Wrapped ? 2 : 0;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            const QPointF shift(column * SIDE, row * SIDE);
            // When wrapped, a shape from 110 to 130 across is painted at shifts 0 and -120, so its
            // right end returns at 0 to 10.
            if (!bounds.translated(shift).intersects({0, 0, SIDE, SIDE}))
                continue;
            painter_.save();
            painter_.translate(shift);
            // Set after the shift, so that the window moves with each copy, and before `draw`, so
            // that a stamp's rotation leaves it alone.
            if (!window_.isEmpty())
                painter_.setClipPath(window_);
            draw();
            painter_.restore();
        }
    }
}

QSvgRenderer& Canvas::drawingOf(Motif motif) {
    auto& drawing = drawings_[{motif.name, motif.tint}];
    if (!drawing) {
        QFile file(QString("motifs:%1.svg").arg(motif.name));
        const QByteArray source = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        drawing = std::make_unique<QSvgRenderer>(
            QByteArray(source).replace("currentColor", QColor(motif.tint).name().toLatin1()));
        if (!drawing->isValid())
            qFatal("Could not read the motif %s", motif.name);
    }
    return *drawing;
}

}
