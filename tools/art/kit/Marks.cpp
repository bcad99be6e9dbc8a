/*
 * Builds irregular outlines from seeded dice and paints splashes with them. The shapes come back
 * as paths in canvas units, while `splash` fills its own on the canvas it is given. Each throw
 * advances the shared dice, so an added or removed throw changes every mark that follows.
 */
#include "art/kit/Marks.h"

namespace brimlux::tools {

QPointF anywhere(Dice& dice) {
    // Braces evaluate from left to right, so x always takes the first throw and y the second.
    return {dice.between(0, Canvas::SIDE), dice.between(0, Canvas::SIDE)};
}

QPainterPath blot(Dice& dice, QPointF centre, double radius, double unevenness) {
    const Noise wander{dice.below(10000), 3, 1, 3};
    const int corners = radius < 1 ? 12 : 72;
    QPolygonF outline;
    for (int corner = 0; corner < corners; ++corner) {
        const double t = static_cast<double>(corner) / corners;
        // The noise repeats when `t` grows by 1, so the last corner meets the first without a
        // jump.
        outline.append(centre + polar(radius * (1 + unevenness * wander(t, 0.4)), 360 * t));
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

QPainterPath strand(Dice& dice, QPointF start, double degrees, double length, double curl) {
    QPainterPath path(start);
    const QPointF first = start + polar(length / 3, degrees);
    // Both bends are measured from `degrees`, not from each other; a `curl` of 0 gives a straight
    // line.
    const QPointF second = first + polar(length / 3, degrees + dice.between(-curl, curl));
    path.cubicTo(first, second, second + polar(length / 3, degrees + dice.between(-curl, curl)));
    return path;
}

void splash(Canvas& canvas, Dice& dice, QPointF centre, double radius, Paint paint) {
    constexpr int FINGERS = 15;
    constexpr int DROPLETS = 46;
    canvas.fill(blot(dice, centre, radius, 0.22), paint);
    for (int finger = 0; finger < FINGERS; ++finger) {
        const double degrees = (finger + dice.between(0, 1)) * 360 / FINGERS;
        const double reach = radius * (dice.between(1.1, 1.5) + dice.mostlySmall(0, 1.3));
        const double tip = radius * dice.between(0.05, 0.14);
        // The root's corners lie about 0.7 of the radius from the centre, so the blot covers them.
        QPainterPath shape({radius * 0.6, -radius * 0.36});
        shape.cubicTo({radius, 0}, {reach - 3 * tip, 0}, {reach, -tip});
        shape.lineTo(reach, tip);
        shape.cubicTo({reach - 3 * tip, 0}, {radius, 0}, {radius * 0.6, radius * 0.36});
        canvas.fill(turned(shape, {}, degrees).translated(centre), paint);
        canvas.fill(circle(centre + polar(reach, degrees), tip), paint);
    }
    for (int droplet = 0; droplet < DROPLETS; ++droplet) {
        const double distance = radius * dice.between(1.2, 3.4);
        const QPointF place = centre + polar(distance, dice.between(0, 360));
        // A middling throw of 0.5 gives about 0.024 of the radius, since `mostlySmall` takes its
        // fifth power.
        canvas.fill(circle(place, radius * dice.mostlySmall(0.02, 0.15)), paint);
    }
}

}
