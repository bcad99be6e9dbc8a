/*
 * Builds the basic outlines as painter paths, without drawing anything. Angles are in degrees and
 * run clockwise on screen from the right, because y grows downwards. Several shapes are made from
 * simpler ones: a sector extends an arc, and a regular polygon is a special star.
 */
#include "art/kit/Shapes.h"

#include <QTransform>
#include <QtMath>

namespace brimlux::tools {

QPointF polar(double radius, double degrees) {
    return radius * QPointF(std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees)));
}

QPainterPath circle(QPointF centre, double radius) {
    return oval(centre, radius, radius);
}

QPainterPath oval(QPointF centre, double radiusAcross, double radiusDown) {
    QPainterPath path;
    path.addEllipse(centre, radiusAcross, radiusDown);
    return path;
}

QPainterPath box(QPointF centre, double width, double height, double cornerRadius) {
    QPainterPath path;
    path.addRoundedRect(centre.x() - width / 2, centre.y() - height / 2, width, height, cornerRadius,
                        cornerRadius);
    return path;
}

// The path stays open, so a stroke leaves a gap between the last point and the first; `polygon`
// closes it.
QPainterPath line(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path = line(points);
    path.closeSubpath();
    return path;
}

QPainterPath diamond(QPointF centre, double radiusAcross, double radiusDown) {
    return polygon({{0, -radiusDown}, {radiusAcross, 0}, {0, radiusDown}, {-radiusAcross, 0}})
        .translated(centre);
}

QPainterPath arc(QPointF centre, double radius, double from, double sweep) {
    QPainterPath path(centre + polar(radius, from));
    // `arcTo` counts angles anticlockwise, so both are negated to match `polar`; otherwise the arc
    // would not begin at the path's starting point.
    path.arcTo(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius, -from, -sweep);
    return path;
}

QPainterPath sector(QPointF centre, double radius, double from, double sweep) {
    QPainterPath path = arc(centre, radius, from, sweep);
    path.lineTo(centre);
    path.closeSubpath();
    return path;
}

QPainterPath regularPolygon(QPointF centre, double radius, int corners) {
    // The inner points fall on the middles of the sides and so don't show: a square of radius 10
    // has them at about 7.07.
    return star(centre, radius, radius * std::cos(M_PI / corners), corners);
}

QPainterPath star(QPointF centre, double radius, double innerRadius, int points) {
    QPainterPath path(centre + polar(radius, -90));
    // Outer and inner points alternate, starting from the top; with 5 points each step turns 36
    // degrees.
    for (int index = 1; index < 2 * points; ++index)
        path.lineTo(centre + polar(index % 2 ? innerRadius : radius, index * 180.0 / points - 90));
    path.closeSubpath();
    return path;
}

QPainterPath petal(QPointF base, QPointF tip, double width) {
    const QPointF middle = (base + tip) / 2;
    // `base` and `tip` must differ, since their distance is the divisor.
    const QPointF along = (tip - base) / QLineF(base, tip).length();
    // A quadratic curve goes only halfway to its control point, so two bulges of `width` make a
    // petal `width` across at its middle.
    const QPointF bulge = QPointF(-along.y(), along.x()) * width;
    QPainterPath path(base);
    path.quadTo(middle + bulge, tip);
    path.quadTo(middle - bulge, base);
    return path;
}

QPainterPath curve(const std::function<QPointF(double)>& point) {
    constexpr int STEPS = 120;
    QPainterPath path(point(0));
    for (int step = 1; step <= STEPS; ++step)
        path.lineTo(point(static_cast<double>(step) / STEPS));
    return path;
}

QPainterPath turned(const QPainterPath& path, QPointF pivot, double degrees) {
    // The rotation is about the origin, so the pivot is moved there first and back afterwards.
    return QTransform().rotate(degrees).map(path.translated(-pivot)).translated(pivot);
}

}
