/*
 * Draws line segments through `Graphics::drawInto` and checks the pixels: once against the same
 * drawing painted by an antialiased QPainter, and once against the colour that many faint strokes
 * must add up to.
 */
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphics.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace brimlux {
namespace {

TEST(Segment, CoversWhatAStrokedPathCovers) {
    // The two differ only in how they estimate the coverage of a pixel on the rim.
    constexpr int RIM_TOLERANCE = 30;
    const QTransform transform(2, 0, 0, 2, 0.25, -1);
    // Under the transform the 60 x 40 picture shows x up to about 30 and y up to about 20, so the
    // fifth line has both ends far outside and only passes through, the last misses the picture,
    // and the fourth is a mere 0.1 long.
    for (const QLineF line :
         {QLineF(5, 5, 25, 5), QLineF(25, 4, 25, 16), QLineF(27, 15, 3, 12), QLineF(9, 9, 9.1, 9),
          QLineF(-900, -610, 900, 590), QLineF(100, 100, 200, 300)}) {
        Graphics drawing;
        drawing.lineStyle(LineStyle{.width = 3, .color = 0xFF8000, .alpha = 0.8});
        drawing.moveTo(line.p1());
        drawing.lineTo(line.p2());
        const auto direct = Bitmap::create({60, 40});
        drawing.drawInto(*direct, transform);

        const auto stroked = Bitmap::create(direct->size());
        QPainter painter(&stroked->editImage());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(transform);
        drawing.paint(painter);

        for (std::size_t index = 0; index < direct->pixels().size(); ++index) {
            for (const auto channel : {alphaOf, redOf, greenOf, blueOf})
                ASSERT_NEAR(channel(direct->pixels()[index]), channel(stroked->pixels()[index]),
                            RIM_TOLERANCE)
                    << "line from " << line.x1() << ", pixel " << index;
        }
    }
}

TEST(Segment, FaintLinesPileUpToTheirOwnColour) {
    constexpr Rgb COLOR = 0x2050C0;
    Graphics drawing;
    drawing.lineStyle(LineStyle{.width = 4, .color = COLOR, .alpha = 0.01});
    // The 990 strokes leave 0.99^990 of the paper, under a ten-thousandth, so either paper must
    // end at the line's own colour. Even the shortest reaches past pixel (2, 2).
    for (int length = 10; length < 1000; ++length) {
        drawing.moveTo({0, 2});
        drawing.lineTo(QPointF(length, 2));
    }
    for (const Argb paper : {TRANSPARENT, opaque(WHITE)}) {
        const auto picture = Bitmap::create({4, 4}, Alpha::Transparent, paper);
        drawing.drawInto(*picture);
        for (const auto channel : {alphaOf, redOf, greenOf, blueOf})
            EXPECT_NEAR(channel(picture->pixel(2, 2)), channel(opaque(COLOR)), 3);
    }
}

}
}
