/*
 * Draws on a blank white picture with scripted drags and checks the pixels that remain. A fixture
 * opens the sketch tool on a picture of a given size, and a column's ink is summed to measure the
 * thickness of a line. The tests cover placement, the brush menu with undo, a stroke cut short and
 * pictures one pixel thick.
 */
#include "support/Journey.h"

namespace brimlux {
namespace {

class Drawing : public Journey {
protected:
    void sketchOnWhite(QSize size) {
        start();
        open(*Bitmap::create(size, Alpha::Opaque, opaque(WHITE)));
        run("tap Extras\ntap Sketch");
    }

    /// How many pixels' worth of black there is in a column.
    static double inkIn(const Bitmap& picture, int x) {
        // White adds 0, black 1 and a half-covered edge pixel its fraction, so a smoothed line
        // still measures its true thickness.
        double ink = 0;
        for (int y = 0; y < picture.height(); ++y)
            ink += 1 - greenOf(picture.pixel(x, y)) / 255.0;
        return ink;
    }
};

TEST_F(Drawing, LinesLandWhereTheyWereDrawnAndGrowWithThePicture) {
    sketchOnWhite({1440, 1080}); // Twice the width of the screen.
    run("drag 0.1 0.25 0.3 0.25\n"
        "slide 1 Brush Size\ndrag 0.4 0.75 0.6 0.75\n"
        "drag 0.7 0.5 0.9 0.5\ntap Undo\ntap Apply");

    // Drags are fractions of the picture: y 0.25 of 1080 is row 270, so a 12 pixel line covers
    // rows 264 to 275, with 265 black and 262 white. Column 1150 lies under the third stroke,
    // which was undone.
    const auto result = picture();
    ASSERT_EQ(result->size(), QSize(1440, 1080));
    EXPECT_NEAR(inkIn(*result, 300), 12, 0.1);
    EXPECT_EQ(result->pixel(300, 265), opaque(BLACK));
    EXPECT_EQ(result->pixel(300, 262), opaque(WHITE));
    EXPECT_NEAR(inkIn(*result, 720), 20, 0.1);
    EXPECT_EQ(result->pixel(720, 810), opaque(BLACK));
    EXPECT_EQ(inkIn(*result, 1150), 0);
}

TEST_F(Drawing, EveryBrushOfTheMenuDrawsAndIsUndoneWithoutATrace) {
    sketchOnWhite({720, 540});
    run("pace 600");
    const QRect pad = QRectF(*rig().pointOnPicture({0, 0}), *rig().pointOnPicture({1, 1})).toRect();
    const auto shown = [&] { return rig().screenshot()->image().copy(pad); };
    const QImage blank = shown();
    for (const char* brush : {"Chrome", "Fan", "Fur", "Grid", "Long", "Ribbon", "Shaded", "Sketchy",
                              "Squares", "Web", "Normal"}) {
        SCOPED_TRACE(brush);
        run(QString("tap Brush:\ntap %1\nexpect Brush: %1\ndrag 0.3 0.3 0.4 0.4 0.35 0.3").arg(brush));
        EXPECT_NE(shown(), blank);
        run("tap Undo");
        EXPECT_EQ(shown(), blank);
    }
}

TEST_F(Drawing, BackInMidStrokeDropsTheDrawingAndLetsTheAppRest) {
    sketchOnWhite({400, 300});
    run("tap Brush:\ntap Fan");
    // The touch is never ended, so the stroke is still open when the back step arrives.
    rig().input().touchBegan({0, *rig().pointOnPicture({0.5, 0.5})});
    run("wait 100\nabsent Brush Size\nback");
    EXPECT_FALSE(Runtime::current().clock().nextDue());
    EXPECT_EQ(inkIn(*picture(), 200), 0);
}

TEST_F(Drawing, TinyAndThinPicturesAreHarmless) {
    for (const QSize size : {QSize(1, 1), QSize(5000, 1)}) {
        sketchOnWhite(size);
        const QSize opened = picture()->size();
        run("drag 0.2 0.5 1.5 0.5\ntap Apply");
        EXPECT_EQ(picture()->size(), opened);
    }
}

}
}
