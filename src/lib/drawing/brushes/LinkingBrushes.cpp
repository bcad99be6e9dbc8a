/*
 * Every move stores its end point, draws the main line, then visits all points stored since the
 * last `init`, so a move costs more as the drawing grows. Points within reach go to `drawLink`,
 * the others to `passBy`. Both may take random numbers, and two brushes stay alike only while they
 * take them in the same order.
 */
#include "lib/drawing/brushes/LinkingBrushes.h"

namespace brimlux::inline lib {
namespace {

// Opacities. The lines are many, and tone builds up where they cross.
constexpr double FAINTEST = 0.05;
constexpr double FAINT = 0.1;
constexpr double WEB_THREAD = 0.2;
constexpr double WEB_LINE = 0.5;

/// The width of the links that ignore the brush's own.
constexpr double FINE_WIDTH = 1;

}

// A share of 0.3 turns a link from 0 to 10 into 3 to 7; a share of -0.5 turns it into -5 to 15.
QLineF LinkingBrush::Link::shortened(double share) const {
    const QPointF inset = (to - from) * share;
    return {from + inset, to - inset};
}

void LinkingBrush::drawMove(BrushPoint from, BrushPoint to) {
    // Stored before the loop, so the new point also links to itself, with remoteness 0. The point
    // where a stroke starts is not stored.
    points_.push_back(to);
    drawMainLine(QLine(from, to));
    const double reach = squaredReach();
    for (const BrushPoint point : points_) {
        const QPointF offset = point - to;
        // With a reach of 2000, an offset of (30, 20) gives 1300 and a remoteness of 0.65; (40,
        // 20) gives exactly 2000 and is passed by.
        if (const double squaredLength = QPointF::dotProduct(offset, offset); squaredLength < reach)
            drawLink({to, point, squaredLength / reach});
        else
            passBy();
    }
}

void FurBrush::drawMainLine(QLineF move) {
    applyStyle(FAINT);
    drawLine(move);
}

void FurBrush::drawLink(const Link& link) {
    // The hair is centred on the new point, not on the link: an offset of (20, 10) draws from (10,
    // 5) to (-10, -5) around it.
    const QPointF half = (link.to - link.from) / 2;
    if (isFavoured(link))
        drawLine({link.from + half, link.from - half});
}

void SketchyBrush::drawMainLine(QLineF move) {
    applyStyle(FAINTEST);
    drawLine(move);
}

void SketchyBrush::drawLink(const Link& link) {
    constexpr double INSET = 0.3;
    if (isFavoured(link))
        drawLine(link.shortened(INSET));
}

void LongFurBrush::drawLink(const Link& link) {
    constexpr double MAX_JITTER = 2;
    // Taken before the test, to match the one number that `passBy` takes for a far point.
    const QLineF hair = link.shortened(-random().next());
    if (!isFavoured(link))
        return;
    // Braces evaluate from left to right, which fixes the order of the two draws.
    const QPointF jitter{random().between(0, MAX_JITTER), random().between(0, MAX_JITTER)};
    applyStyle(FAINTEST);
    drawLine({hair.p1(), hair.p2() + jitter});
}

void ChromeBrush::drawMainLine(QLineF move) {
    applyStyle(FAINT);
    drawLine(move);
}

void ChromeBrush::drawLink(const Link& link) {
    constexpr double INSET = 0.2;
    // Separate statements keep the channels' draws in a fixed order.
    const int red = random().below(style().red());
    const int green = random().below(style().green());
    const int blue = random().below(style().blue());
    BrushStyle shade{.thickness = FINE_WIDTH, .alpha = FAINT};
    shade.setRGBColor(red, green, blue);
    applyStyle(shade);
    drawLine(link.shortened(INSET));
}

void ShadedBrush::drawLink(const Link& link) {
    applyStyle({FINE_WIDTH, style().color, (1 - link.remoteness) * FAINT});
    drawLine({link.from, link.to});
}

void WebBrush::drawMainLine(QLineF move) {
    applyStyle({style().thickness * screenScale_, style().color, WEB_LINE});
    drawLine(move);
}

void WebBrush::drawLink(const Link& link) {
    constexpr double SKIPPED_SHARE = 0.9;
    if (random().next() <= SKIPPED_SHARE)
        return;
    applyStyle({FINE_WIDTH * screenScale_, style().color, WEB_THREAD});
    drawLine({link.from, link.to});
}

}
