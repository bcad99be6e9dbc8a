/*
 * The tests drive the Red Eye, Teeth Whitener and Blemishes tools through a running app and check
 * the pixels, sliders and view they leave behind. A test that compares pixels calls edit() first:
 * it starts a device, opens the picture, keeps it in before and enters the tool. applied() then
 * taps Apply and returns the new picture, and changedArea() bounds the difference between the two.
 * Touch and drag positions are fractions of the picture, so 0.25 0.5 on 2048 by 1536 is pixel 512,
 * 768.
 */
#include "app/MainModel.h"
#include "app/editors/EditorControls.h"
#include "driver/Screen.h"
#include "lib/utils/ColorUtils.h"
#include "platform/display/BitmapNode.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Resample.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

constexpr QSize FULL_SIZE{2048, 1536};
// Green and blue are both 0x14, so a pupil pixel whose red is brought down to them reads exactly
// 0x141414.
constexpr Rgb PUPIL = 0xDC1414;
constexpr Rgb SKIN = 0xE0B090;

void paintDisc(Bitmap& picture, QPoint centre, int radius, Rgb color) {
    Graphics disc;
    disc.beginFill(SolidFill{color});
    disc.drawCircle(centre, radius);
    disc.drawInto(picture);
}

QRect square(QPoint centre, int reach) {
    // Both corners belong to the rectangle, so a reach of 156 spans 313 pixels, centre included.
    return {centre - QPoint(reach, reach), centre + QPoint(reach, reach)};
}

/// The bounds of the pixels in which two pictures of one size differ.
QRect changedArea(const Bitmap& one, const Bitmap& other) {
    // A null rectangle adds nothing to a union, so equal pictures give a null area. Indexes run
    // row by row: at a width of 800, index 1605 is x 5, y 2.
    QRect area;
    const auto ones = one.pixels();
    const auto others = other.pixels();
    for (int index = 0; index < std::ssize(ones); ++index) {
        if (ones[index] != others[index])
            area |= QRect(index % one.width(), index / one.width(), 1, 1);
    }
    return area;
}

class Retouch : public Journey {
protected:
    void edit(const Bitmap& original, const QString& tool, std::string_view device = "phone") {
        start(device);
        open(original);
        // Taken before the tool opens, from the app rather than from the test's own original.
        before = picture();
        run("tap Edits\ntap " + tool);
    }

    Ref<Bitmap> applied() {
        run("tap Apply");
        Ref<Bitmap> result = picture();
        // Throws because a gtest ASSERT cannot leave a function that returns a value, and
        // changedArea() would pair the wrong pixels if the widths differed.
        if (result->size() != before->size())
            throw std::runtime_error("the picture has lost its size");
        return result;
    }

    static BitmapNode& shown() { return dynamic_cast<BitmapNode&>(*tools::screen::nodeNamed("picture")); }

    static double sliderPosition(const QString& label) {
        return dynamic_cast<Slider&>(*tools::screen::controlsCalled(label).at(0)).position();
    }

    Ref<Bitmap> before;
};

TEST_F(Retouch, RedEyeDarkensAllUnderTheMarkerAtFullSizeAndTouchesNothingElse) {
    constexpr QPoint EYE{512, 768};
    const auto original = photograph(FULL_SIZE);
    paintDisc(*original, EYE, 140, PUPIL);
    paintDisc(*original, {1536, 768}, 140, PUPIL);
    edit(*original, "Red Eye");
    // The first touch hits the second pupil and is undone. Any trace of it near 1536, 768 would
    // stretch the changed area past the limit checked below.
    run("touch 0.75 0.5\ntap Undo\nabsent Undo\ntouch 0.25 0.5");

    // The marker is 108 pixels wide on a picture shown at 720, which makes 306 at full size.
    const auto result = applied();
    // Offsets of 138 lie just inside the painted radius of 140 and the marker's of 153. The area
    // check then allows 3 pixels beyond the marker.
    for (const QPoint offset : {QPoint(), QPoint(138, 0), QPoint(0, -138)})
        EXPECT_EQ(result->pixel(EYE.x() + offset.x(), EYE.y() + offset.y()), 0xFF141414);
    EXPECT_TRUE(square(EYE, 156).contains(changedArea(*before, *result)));
}

TEST_F(Retouch, APinchFixesNothingAndATouchThenLandsOnTheZoomedPicture) {
    // With the whole picture in the pupil colour, each pixel that is fixed changes visibly, so the
    // changed area traces the marker itself.
    edit(*Bitmap::create({800, 600}, Alpha::Opaque, opaque(PUPIL)), "Red Eye");
    run("pinch 2\nabsent Undo\ntouch 0.4 0.6");
    const QRect area = changedArea(*before, *applied());
    // The touch is at 0.4 of 800 and 0.6 of 600, so zooming must not shift it from 320, 360.
    EXPECT_LE((area.center() - QPoint(320, 360)).manhattanLength(), 3);
    EXPECT_NEAR(area.width(), 60, 5);
}

TEST_F(Retouch, TeethAreWhitenedOncePerStrokeAndOnlyUnderIt) {
    constexpr Rgb TOOTH = 0xD2BE78;
    const auto original = photograph(FULL_SIZE);
    original->fillRect({400, 740, 1200, 56}, opaque(TOOTH));
    edit(*original, "Teeth Whitener");
    // In pixels the strokes run from 512 to 1024, again from 512 to 614, and from 1433 to 1536;
    // the last is undone. So x 900 is whitened once and x 560 twice.
    run("drag 0.25 0.5 0.5 0.5\ndrag 0.25 0.5 0.3 0.5\ndrag 0.7 0.5 0.75 0.5\ntap Undo");

    const auto result = applied();
    const Rgb once = ColorUtils::whitenIfYellow(TOOTH);
    EXPECT_EQ(rgbOf(result->pixel(900, 768)), once);
    EXPECT_EQ(rgbOf(result->pixel(560, 768)), ColorUtils::whitenIfYellow(once));
    EXPECT_TRUE((square({512, 768}, 90) | square({1024, 768}, 90)).contains(changedArea(*before, *result)));
}

TEST_F(Retouch, ABlemishGoesAsPreviewed) {
    constexpr QPoint SPOT{1024, 768};
    const auto original = Bitmap::create(FULL_SIZE, Alpha::Opaque, opaque(SKIN));
    paintDisc(*original, SPOT, 6, 0x602010);
    // Flat skin would look the same after a needless rescaling; a lone black pixel far from the
    // spot would not.
    original->setPixel(100, 100, opaque(BLACK));
    edit(*original, "Blemishes", "tablet");
    run("slide 1 Size\ntouch 0.5 0.5");
    const auto preview = shown().bitmapData()->clone();
    ASSERT_LT(preview->width(), FULL_SIZE.width());

    const auto result = applied();
    EXPECT_NEAR(redOf(result->pixel(SPOT.x(), SPOT.y())), redOf(SKIN), 8);
    EXPECT_TRUE(square(SPOT, 60).contains(changedArea(*before, *result)));
    const auto reduced = resized(*result, preview->size());
    const QRect patch = square(preview->rect().center(), 50);
    for (int y = patch.top(); y <= patch.bottom(); ++y) {
        for (int x = patch.left(); x <= patch.right(); ++x)
            ASSERT_NEAR(greenOf(reduced->pixel(x, y)), greenOf(preview->pixel(x, y)), 3) << x << ", " << y;
    }
}

TEST_F(Retouch, ABlemishTouchThatCanMakeNoPatchLeavesNothingToUndo) {
    edit(*photograph(), "Blemishes");
    // Three ways to fail: a touch beside the left edge, a drag that ends below the picture, and
    // the smallest size on a picture zoomed five times.
    run("touch 0.01 0.5\nabsent Undo\n"
        "drag 0.5 0.5 0.5 1.2\nabsent Undo\n"
        "slide 0 Size\npinch 5\ntouch 0.5 0.5\nabsent Undo");
    EXPECT_TRUE(changedArea(*before, *applied()).isNull());
}

TEST_F(Retouch, TheBlemishToolPansByThreeFingersOrTheRightButtonAndThenFixesNothing) {
    constexpr QPointF TRAVEL(90, 40);
    edit(*photograph(), "Blemishes");
    const auto place = [] { return tools::screen::areaOf(shown()).topLeft(); };
    // All fingers are down before any moves, and they move in one event, so the tool sees the full
    // count from the start of the drag.
    const auto dragWith = [&](int fingerCount) {
        const QPointF first = *rig().pointOnPicture({0.3, 0.5});
        std::vector<Touch> fingers;
        for (int id = 0; id < fingerCount; ++id)
            rig().input().touchBegan(fingers.emplace_back(Touch{id, first + QPointF(60 * id, 0)}));
        for (Touch& finger : fingers)
            finger.position += TRAVEL;
        rig().input().touchesMoved(fingers);
        for (const Touch& finger : fingers)
            rig().input().touchEnded(finger.id);
        rig().settle();
    };

    const QPointF resting = place();
    dragWith(2);
    EXPECT_EQ(place(), resting);
    dragWith(3);
    EXPECT_EQ(place(), resting + TRAVEL);
    rig().input().panFrom(*rig().pointOnPicture({0.5, 0.5}), TRAVEL);
    EXPECT_EQ(place(), resting + 2 * TRAVEL);
    run("absent Undo");

    dragWith(1);
    EXPECT_EQ(place(), resting + 2 * TRAVEL);
    // A single finger fixes where it ends, not where it began. The picture has not moved
    // meanwhile, so the starting point can be looked up again.
    const QPoint aim = shown().fromStage(*rig().pointOnPicture({0.3, 0.5}) + TRAVEL).toPoint();
    EXPECT_LE((changedArea(*before, *applied()).center() - aim).manhattanLength(), 4);
}

TEST_F(Retouch, TheBlemishSlidersAreRememberedAfterApplyOnly) {
    edit(*photograph(), "Blemishes");
    run("slide 0.2 Size\nslide 0.6 Strength\ntap Apply\n"
        "tap Blemishes\nslide 1 Size\ntap Discard\ntap Blemishes");
    EXPECT_NEAR(sliderPosition("Size"), 0.2, 0.05);
    EXPECT_NEAR(sliderPosition("Strength"), 0.6, 0.05);
}

TEST_F(Retouch, LeavingInMidTouchGivesThePictureViewBack) {
    for (const char* tool : {"Red Eye", "Teeth Whitener", "Blemishes"}) {
        SCOPED_TRACE(tool);
        start();
        open(*photograph());
        run("tap Edits");
        // Counted before the tool opens, so an overlay that outlives the tool shows as a higher
        // number.
        const std::size_t overlays = shown().parent()->children().size();
        run(QString("tap ") + tool);
        rig().input().touchBegan({0, *rig().pointOnPicture({0.5, 0.5})});
        run("wait 100\nback\nwait 5000");
        EXPECT_EQ(shown().parent()->children().size(), overlays);
        EXPECT_FALSE(Runtime::current().clock().nextDue());
        // The finger put down above was never lifted; it is dropped before drag and pinch make
        // their own touches.
        rig().input().cancelTouches();

        const QRectF resting = tools::screen::areaOf(shown());
        run("drag 0.5 0.5 0.75 0.5\npinch 2");
        EXPECT_GT(tools::screen::areaOf(shown()).center().x(), resting.center().x() + 100);
        EXPECT_GT(tools::screen::areaOf(shown()).width(), resting.width() * 1.5);
    }
}

TEST_F(Retouch, TinyAndThinPicturesAreHarmless) {
    for (const QSize size : {QSize(1, 1), QSize(5000, 1)}) {
        edit(*Bitmap::create(size, Alpha::Opaque, opaque(PUPIL)), "Teeth Whitener");
        run("drag 0.5 0.5 1.5 0.5\ntap Apply\ntap Blemishes\ntouch 0.5 0.5\ntap Apply\n"
            "tap Red Eye\ntouch 0.5 0.5");
        // The size is compared with the picture from before the first tool, so it has to survive
        // all three.
        const auto result = applied();
        EXPECT_EQ(result->pixel(result->width() / 2, 0), 0xFF141414);
    }
}

}
}
