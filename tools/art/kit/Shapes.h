#pragma once

#include <QPainterPath>

#include <functional>
#include <initializer_list>

namespace brimlux::tools {

// Outlines to draw with. Angles are in degrees, clockwise from three o'clock.

[[nodiscard]] QPointF polar(double radius, double degrees);

[[nodiscard]] QPainterPath circle(QPointF centre, double radius);
[[nodiscard]] QPainterPath oval(QPointF centre, double radiusAcross, double radiusDown);
[[nodiscard]] QPainterPath box(QPointF centre, double width, double height, double cornerRadius = 0);
[[nodiscard]] QPainterPath line(std::initializer_list<QPointF> points);
[[nodiscard]] QPainterPath polygon(std::initializer_list<QPointF> points);
[[nodiscard]] QPainterPath diamond(QPointF centre, double radiusAcross, double radiusDown);
[[nodiscard]] QPainterPath arc(QPointF centre, double radius, double from, double sweep);
[[nodiscard]] QPainterPath sector(QPointF centre, double radius, double from, double sweep);

/// One corner points up.
[[nodiscard]] QPainterPath regularPolygon(QPointF centre, double radius, int corners);
[[nodiscard]] QPainterPath star(QPointF centre, double radius, double innerRadius, int points);

/// Pointed at both ends.
[[nodiscard]] QPainterPath petal(QPointF base, QPointF tip, double width);

/// The trace of `point` from 0 to 1.
[[nodiscard]] QPainterPath curve(const std::function<QPointF(double)>& point);

[[nodiscard]] QPainterPath turned(const QPainterPath& path, QPointF pivot, double degrees);

}
