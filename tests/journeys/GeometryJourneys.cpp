/*
 * Drives the crop, rotate and straighten tools with scripted taps and drags, and compares the
 * resulting picture with one computed directly from the original. A test opens a picture, enters a
 * tool, moves its handles in stage units and applies; undo brings the original back before another
 * round. Where a picture is numbered, each pixel's colour tells its place. The layer tests use the
 * same drags on the crop frame that an imported picture passes through before it becomes a layer.
 */
#include "app/MainModel.h"
#include "driver/PictureFiles.h"
#include "driver/Screen.h"
#include "platform/display/BitmapNode.h"
#include "platform/graphics/Codecs.h"
#include "platform/storage/Files.h"
#include "support/FlatPictures.h"
#include "support/HeapPeak.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

using tools::screen::areaOf;
using tools::screen::nodeNamed;

/// A picture whose every pixel says where it lies, so that a cut can be traced to its place.
Ref<Bitmap> numbered(QSize size) {
    const auto picture = Bitmap::allocate(size, Alpha::Opaque);
    std::uint32_t number = 0;
    // Numbers run row by row from 0 and must fit into the 24 bits of colour: FULL takes 1,555,200
    // of the 16,777,216 there are.
    for (std::uint32_t& pixel : picture->editPixels())
        pixel = opaque(number++);
    return picture;
}

/// The place in `numbered(size)` that the cut's first pixel came from, with the cut's size.
QRect placeOf(const Bitmap& cut, QSize size) {
    // In a picture 1440 wide, 77832 gives 77832 % 1440 = 72 across and 77832 / 1440 = 54 down.
    const int number = static_cast<int>(rgbOf(cut.pixel(0, 0)));
    return {QPoint(number % size.width(), number / size.width()), cut.size()};
}

MATCHER_P(HasPixels, expected, "") {
    // QImage counts images of different formats as unequal even where their colours agree, so both
    // sides are brought to one format first.
    const auto plain = [](const QImage& image) {
        return image.convertedTo(QImage::Format_ARGB32_Premultiplied);
    };
    *result_listener << "of " << arg->width() << " x " << arg->height();
    return plain(arg->image()) == plain(expected);
}

class Geometry : public Journey {
protected:
    static constexpr QSize FULL{1440, 1080};

    // Starts the app anew, so that a test calling this in a loop gets a fresh history each time.
    void begin(const QString& tool, const Bitmap& picture) {
        start();
        open(picture);
        run("tap Edits\ntap " + tool);
    }

    void dragBy(const QString& name, QPointF offset) {
        const QPointF from = areaOf(*nodeNamed(name)).center();
        rig().hand().drag({from, from + offset});
    }
};

// The phone shows FULL at half its size.
TEST_F(Geometry, CropCutsTheFramedPixelsOutOfTheFullPicture) {
    const auto original = numbered(FULL);
    begin("Crop", *original);
    run("expect Aspect Ratio: Free Form\ntap Apply");
    // The untouched frame stands 35 units inside the shown picture, which is 70 pixels here: 1440
    // - 140 = 1300 and 1080 - 140 = 940.
    EXPECT_THAT(picture(), HasPixels(original->image().copy(70, 70, 1300, 940)));

    run("tap @undoButton\ntap Crop");
    // Doubled to pixels, the corner goes from 70, 70 to 400, 200 and the right edge from 1370 to
    // 1000. The 300 downwards has no effect on a side handle, so the frame is now 600 by 810.
    dragBy("cropTL", {165, 65});
    dragBy("rightHit", {-185, 300});
    // Let go far outside the picture.
    dragBy("centerSprite", {-50, 600});
    // The move asks for 100 left and 1200 down, but the frame keeps its size and stops at the
    // picture's bottom, 1080 - 810 = 270. The cut therefore starts at 300, 270.
    run("tap Apply");
    EXPECT_THAT(picture(), HasPixels(original->image().copy(300, 270, 600, 810)));
}

TEST_F(Geometry, CropKeepsTransparency) {
    const auto veil = Bitmap::create({60, 40});
    // The filled half begins at x = 30, so the cut holds both untouched and half-transparent
    // pixels.
    veil->fillRect({30, 0, 30, 40}, 0x80FF0000);
    begin("Crop", *veil);
    run("tap Apply");
    EXPECT_THAT(picture(), HasPixels(veil->image().copy(3, 3, 54, 34)));
}

TEST_F(Geometry, CropHoldsTheChosenRatio) {
    begin("Crop", *numbered(FULL));
    run("tap Aspect Ratio\nabsent Wide\ntap Cancel\nexpect Aspect Ratio: Free Form");
    run("tap Aspect Ratio\ntap Square\nexpect Aspect Ratio: Square");
    dragBy("cropBR", {0, 100});
    run("tap Apply");
    // The corner was pulled only downwards, yet both sides come out at 740, because the ratio ties
    // them together.
    EXPECT_EQ(placeOf(*picture(), FULL), QRect(72, 54, 740, 740));
}

TEST_F(Geometry, CropShowsTheSizeWhileAHandleIsHeld) {
    begin("Crop", *numbered(FULL));
    const QPointF corner = areaOf(*nodeNamed("cropBR")).center();
    run("pace 0");
    rig().input().touchBegan({0, corner});
    run("expect 650w by 470h\nwait 50\nexpect 650px by 470px");
    // A move that no frame follows still counts.
    rig().input().touchesMoved(std::array{Touch{0, corner - QPointF(50, 70)}});
    // The frame was 650 by 470 units; 50 and 70 less make 600 by 400, which is 1200 by 800 pixels.
    rig().input().touchEnded(0);
    run("absent px by\npace 2500\ntap Apply");
    EXPECT_EQ(picture()->size(), QSize(1200, 800));
}

TEST_F(Geometry, EachTapOfRotateActsOnTheFullPictureAsItIsShown) {
    const auto original = numbered({2000, 1500});
    const QImage& image = original->image();
    const auto clockwise = QTransform().rotate(90);
    begin("Rotate", *original);
    run("tap @flipHorizontal\ntap @rotateRight\ntap Apply");
    // A flip before a turn gives another picture than the same flip after it, so the expected
    // image is built in the order of the taps.
    EXPECT_THAT(picture(), HasPixels(image.mirrored(true, false).transformed(clockwise)));

    run("tap @undoButton\ntap Rotate\ntap @rotateLeft\ntap @flipVertical\ntap Apply");
    EXPECT_THAT(picture(), HasPixels(image.transformed(clockwise.inverted()).mirrored(false, true)));

    run("tap @undoButton\ntap Rotate\ntap @flipVertical\ntap Discard");
    EXPECT_THAT(picture(), HasPixels(image));
}

TEST_F(Geometry, StraightenTurnsWithTheFingerUpToTwentyDegrees) {
    const auto horizon = Bitmap::create({600, 400}, Alpha::Opaque, opaque(WHITE));
    horizon->fillRect({0, 200, 600, 200}, opaque(BLACK));
    // How far the horizon falls over 500 pixels.
    const auto fallAfter = [&](double drag) {
        // Straighten must already be open here. Each call ends by undoing its turn and opening the
        // tool again for the next one.
        rig().hand().drag({{360, 100}, {360 + drag, 300}});
        run("tap Apply");
        const Ref<Bitmap> result = picture();
        const auto heightAt = [&](int x) {
            return std::ranges::count_if(std::views::iota(0, 400),
                                         [&](int y) { return redOf(result->pixel(x, y)) > 127; });
        };
        run("tap @undoButton\ntap Straighten");
        return heightAt(550) - heightAt(50);
    };
    begin("Straighten", *horizon);
    // 500 * tan(10°) is 88, so 40 units turn by 10 degrees. At that rate 300 units would turn by
    // 75, but the limit of 20 gives 500 * tan(20°) = 182, with the opposite sign for the opposite
    // direction.
    EXPECT_NEAR(fallAfter(-40), 88, 1);
    EXPECT_NEAR(fallAfter(300), -182, 1);
    run("tap Apply");
    EXPECT_THAT(picture(), HasPixels(horizon->image()));
}

TEST_F(Geometry, TheThinnestPicturesPassThroughEveryTool) {
    for (const QSize size : {QSize(1, 1), QSize(1, 5000), QSize(5000, 1)}) {
        begin("Straighten", *Bitmap::create(size, Alpha::Opaque, 0xFF336699));
        rig().hand().drag({{360, 300}, {260, 300}});
        run("tap Apply\ntap Rotate\ntap @rotateRight\ntap Apply\ntap Crop\ntap Aspect Ratio\ntap Golden "
            "Ratio");
        dragBy("cropBR", {-200, -200});
        run("tap Apply");
        // Straighten, Rotate and Crop each add one step, and at least one pixel must survive them
        // to be read below.
        EXPECT_EQ(model().historyIndex(), 3);
        EXPECT_EQ(picture()->pixel(0, 0), 0xFF336699);
    }
}

TEST_F(Geometry, AnEditThatIsCutShortLeavesThePictureOnShowAndNothingOverIt) {
    const auto original = numbered({300, 200});
    start();
    open(*original);
    run("tap Edits");
    for (const QString tool : {"Crop", "Straighten", "Rotate"}) {
        for (const QString ending :
             {"wait 100\nback", "wait 700\nback", "wait 700\nresize 720 1200\nresize 720 1280"}) {
            // With no pace between the steps, the ending meets the tool 100 or 700 after the tap;
            // the long wait then lets everything settle before the checks.
            run("pace 0\ntap " + tool + '\n' + ending + "\npace 2500\nwait 2500\nabsent Discard");
            EXPECT_TRUE(tools::screen::touchPointOf(*nodeNamed("picture"))) << qPrintable(tool + ending);
            EXPECT_THAT(picture(), HasPixels(original->image()));
        }
    }
}

class LayerImport : public Geometry {
protected:
    void SetUp() override {
        start();
        open(*Bitmap::create({400, 300}, Alpha::Opaque, opaque(WHITE)));
        run("tap Extras");
    }

    void import(const Bitmap& layer) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(tools::writePng(layer, inHome("layer.png")));
        // The file is named before the tap that asks for it; a tap with no pick before it counts
        // as a cancel.
        run("pick " + inHome("layer.png") + "\ntap Image Layer");
    }

    [[nodiscard]] bool pictureHas(Argb color) { return std::ranges::count(picture()->pixels(), color) > 0; }
};

TEST_F(LayerImport, OnlyTheFramedPartBecomesALayer) {
    const auto halves = Bitmap::create(FULL, Alpha::Opaque, 0xFFFF0000);
    halves->fillRect({720, 0, 720, 1080}, 0xFF0000FF);
    import(*halves);
    // The left edge goes from 35 to 360 units, which is pixel 720, exactly where the blue half
    // begins. The first Apply ends the crop, the second puts the layer into the picture.
    dragBy("leftHit", {325, 0});
    run("tap Apply\ntap Apply");
    EXPECT_TRUE(pictureHas(0xFF0000FF));
    EXPECT_FALSE(pictureHas(0xFFFF0000));
    EXPECT_EQ(picture()->size(), QSize(400, 300));
}

TEST_F(LayerImport, AResizeStartsTheFrameAfreshAndDiscardStartsNothing) {
    import(*numbered({40, 30}));
    dragBy("cropTL", {100, 100});
    run("resize 1280 720");
    EXPECT_EQ(areaOf(*nodeNamed("cropTL")).center(),
              areaOf(*nodeNamed("picture")).topLeft() + QPointF(35, 35));
    run("tap Discard\nabsent Apply");
    EXPECT_EQ(model().historyIndex(), 0);
}

// A crop of a camera's photograph keeps all its detail; a small file that claims far more costs no more.
TEST_F(LayerImport, APhotographIsReadWholeAndAHugePictureNoLargerThanOne) {
    // At 24 megapixels the picture takes 92 MiB; held whole, the huge one would take 1 GiB.
    constexpr qint64 HEAP_ALLOWANCE = qint64{160} << 20;
    constexpr qint64 MOST_PIXELS = PHOTOGRAPH_PIXELS;
    for (const QSize stored : {QSize(6000, 4000), QSize(16384, 16384)}) {
        SCOPED_TRACE(stored.width());
        ASSERT_TRUE(replaceFile(inHome("large.png"), test::flatPng(stored)));
        // Measuring starts after the file is written, so that making it does not count. The
        // allowance has room for one photograph of 92 MiB but not for two.
        const test::HeapPeak peak;
        run("pick " + inHome("large.png") + "\ntap Image Layer\nexpect Apply");
        ASSERT_TRUE(peak.bytes());
        EXPECT_LT(*peak.bytes(), HEAP_ALLOWANCE) << "the heap grew by " << (*peak.bytes() >> 20) << " MiB";
        const auto shown = std::dynamic_pointer_cast<BitmapNode>(nodeNamed("picture"));
        ASSERT_TRUE(shown);
        const QSize read = shown->bitmapData()->size();
        if (qint64{stored.width()} * stored.height() <= MOST_PIXELS) {
            EXPECT_EQ(read, stored);
        } else {
            EXPECT_LE(qint64{read.width()} * read.height(), MOST_PIXELS);
            // One more pixel on each side would pass the limit, so the reduced picture is as large
            // as it may be.
            EXPECT_GT(qint64{read.width() + 1} * (read.height() + 1), MOST_PIXELS);
            EXPECT_EQ(read.width(), read.height());
        }

        run("tap Apply\ntap Apply");
        EXPECT_EQ(picture()->size(), QSize(400, 300));
        EXPECT_TRUE(pictureHas(0xFF808080));
    }
}

TEST_F(LayerImport, ACancelShowsNothingAndABrokenFileAnAlert) {
    run("tap Image Layer\nabsent Woops\nabsent Apply");
    // The file starts as a JPEG does and then breaks off into junk.
    ASSERT_TRUE(replaceFile(inHome("broken.jpg"), QByteArrayView("\xFF\xD8\xFF junk")));
    run("pick " + inHome("broken.jpg") +
        "\ntap Image Layer\nexpect Something went wrong...\ntap Ok\nabsent Apply");
}

}
}
