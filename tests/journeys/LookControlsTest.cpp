/*
 * Drives the look editors through scripts of taps, slides and drags, then checks exact pixels,
 * node positions and slider values. A test first starts the app, usually with a picture drawn so
 * that one pixel tells right from wrong, and then plays its script. The helpers search the nodes
 * on screen by class and caption, so they see just what is visible at that moment. The preview on
 * screen and the stored picture are read separately: the picture takes on an edit only after
 * Apply.
 */
#include "app/components/TiltLinesView.h"
#include "app/components/frames/FrameBgEditor.h"
#include "app/components/frames/ScrollingBitmapGrid.h"
#include "app/menus/thumbnails/FilterTileButton.h"
#include "app/menus/thumbnails/ThumbnailMenu.h"
#include "driver/Screen.h"
#include "lib/components/Image.h"
#include "lib/components/Slider.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/Stage.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

using namespace app;

constexpr Rgb ORANGE = 0xC86432;

class LookControls : public Journey {
protected:
    void startWith(const Bitmap& picture, std::string_view device = "small-phone") {
        start(device);
        open(picture);
    }

    void startWithPlain(Rgb color, QSize size = {400, 300}) {
        startWith(*Bitmap::create(size, Alpha::Opaque, opaque(color)));
    }

    /// The visible nodes of a class, bottom first.
    template <class T>
    static std::vector<Ref<T>> all() {
        std::vector<Ref<T>> found;
        for (const Ref<Node>& node : tools::screen::visibleNodes()) {
            // Inserting at the front reverses the order of the screen's list, which gives bottom
            // first.
            if (auto match = std::dynamic_pointer_cast<T>(node))
                found.insert(found.begin(), std::move(match));
        }
        return found;
    }

    // Returns the first match from the bottom and throws if there is none. The caption must match
    // exactly as displayed, so a tile tapped as "Vignette" is looked up as "VIGNETTE".
    template <class T>
    static T& called(const QString& caption) {
        for (const Ref<T>& node : all<T>()) {
            if (node->caption() == caption)
                return *node;
        }
        throw std::runtime_error("nothing is called " + caption.toStdString());
    }

    // Picks the first image that lies within the tile. The search result is dereferenced at once,
    // so the tile must already have its image.
    static const Bitmap& thumbOf(const QString& caption) {
        const Node& tile = called<FilterTileButton>(caption);
        const auto images = all<Image>();
        return *(*std::ranges::find_if(images, [&](auto& image) {
                    return image->isWithin(tile);
                }))->bitmapData();
    }

    static const Bitmap& shown() {
        return *dynamic_cast<BitmapNode&>(*tools::screen::nodeNamed("picture")).bitmapData();
    }

    // Comparing red with blue is enough here, because in ORANGE they are 150 levels apart (200 and
    // 50).
    static bool isGrey(Argb color) { return std::abs(redOf(color) - blueOf(color)) < 3; }
};

TEST_F(LookControls, AGridReopenedInHasteMakesItsTilesOnceUnderALegibleNotice) {
    startWith(*photograph(), "iphone");
    run("pace 100\ntap Filters");
    EXPECT_EQ(called<TextField>("Creating Thumbnails").format().color, BLACK);
    EXPECT_THAT(all<FilterTileButton>(), testing::IsEmpty());

    // Asks for the tiles again while the first request is still pending. Two full runs would leave
    // 50 tiles instead of 25, the number of Filters rows in the two tables of LooksTest (5 and
    // 20).
    all<ThumbnailMenu>().at(0)->createThumbs(*picture());
    run("wait 3000\nabsent Creating Thumbnails");
    EXPECT_EQ(all<FilterTileButton>().size(), 25U);
}

TEST_F(LookControls, ThumbnailsShowTheTopLeftOfThePictureAsItIsNow) {
    const auto panorama = Bitmap::create({900, 300}, Alpha::Opaque, opaque(WHITE));
    // Just the left half is orange. A thumbnail of the whole picture, or of its middle, would have
    // white in its right-hand corner.
    panorama->fillRect({0, 0, 450, 300}, opaque(ORANGE));
    startWith(*panorama);
    run("tap Filters");
    const Bitmap& plain = thumbOf("VIGNETTE");
    EXPECT_EQ(plain.pixel(plain.width() - 1, plain.height() - 1), opaque(ORANGE));
    // Inverting 0xC86432 gives 0x379BCD.
    EXPECT_EQ(thumbOf("NEGATIVE").pixel(0, 0), opaque(~ORANGE));

    // After this the picture itself is negative, so a fresh negative thumbnail is orange again,
    // while one kept from before would still show the inverse.
    run("tap Negative\ntap Apply\nabsent NEGATIVE\ntap Filters");
    EXPECT_EQ(thumbOf("NEGATIVE").pixel(0, 0), opaque(ORANGE));

    // Landscape, but narrower than the tile's thumbnail: the picture fills the height, and the rest is clear.
    startWithPlain(ORANGE, {330, 300});
    run("tap Filters");
    const Bitmap& narrow = thumbOf("B & W");
    const int bottom = narrow.height() - 1;
    // At full height the picture is 1.1 times as wide as it is high. In a thumbnail 100 high it
    // would end at column 110, so column 108 is tested, just inside the edge.
    EXPECT_EQ(alphaOf(narrow.pixel(narrow.height() * 330 / 300 - 2, bottom)), 255);
    EXPECT_EQ(alphaOf(narrow.pixel(narrow.width() - 1, bottom)), 0);

    // An upright picture must fill the width instead, so even the far corner is opaque.
    startWithPlain(ORANGE, {300, 330});
    run("tap Filters");
    const Bitmap& upright = thumbOf("B & W");
    EXPECT_EQ(alphaOf(upright.pixel(upright.width() - 1, upright.height() - 1)), 255);
}

TEST_F(LookControls, GridsHaveTheColumnsOfTheirDevice) {
    startWith(*photograph(), "tablet");
    run("tap Filters");
    EXPECT_EQ(called<FilterTileButton>("LOMO").Node::position(), QPointF(0, 213));

    startWith(*photograph());
    run("tap Frames");
    EXPECT_EQ(called<FilterTileButton>("COLORS & PATTERNS").width(), 320);
    EXPECT_EQ(called<FilterTileButton>("AURA").Node::position(), QPointF(160, 160));
}

TEST_F(LookControls, AdjustmentsChangeNothingUntouchedOrAfterAFullTurn) {
    startWith(*photograph());
    const auto original = picture();
    // Each script ends in a neutral state: the second tap on Contrast takes back the first, and an
    // amount of 0 leaves nothing of the effect.
    for (const char* edit :
         {"tap Edits\ntap AutoFix\ntap Contrast\ntap Contrast", "tap Color", "tap Sharpness",
          "tap Extras\ntap Colorize\nslide 1 Red\nslide 1 Blue", "tap Filters\ntap Vignette\nslide 0 Amount",
          "tap Frames\ntap Aura\nslide 0 @slider"}) {
        run(QString(edit) + "\ntap Apply");
        // The edits pile up on one picture and are all held against the first original without
        // tolerance, so one failing script can make the later ones fail too.
        EXPECT_EQ(picture()->image(), original->image()) << edit;
    }
}

TEST_F(LookControls, ChoosingATextureResetsTheStrengthAndNothingElseDoes) {
    startWith(*photograph());
    // The first tap on the texture's name opens the choice and Cancel leaves it. Neither this nor
    // the new blending may move the slider from 0.
    run("tap Filters\ntap Textures\nslide 0 Strength\ntap Blending\ntap screen\ntap Aged Paper\ntap Cancel");
    run("expect Blending: screen");
    EXPECT_EQ(called<Slider>("Strength").position(), 0);
    // The second tap chooses the texture that was already set, and even that puts the strength
    // back to 0.75.
    run("tap Aged Paper\ntap Aged Paper");
    EXPECT_EQ(called<Slider>("Strength").position(), 0.75);
}

TEST_F(LookControls, TheFocalPointStartsAboveTheMiddleAndFollowsATouch) {
    startWithPlain(ORANGE);
    // With the smallest size and the full colour shift, just a small core stays orange, so one
    // orange pixel shows where the focal point is.
    run("tap Edits\ntap Focal Point\nslide 0 Focal Size\nslide 1 Color Shift");
    EXPECT_EQ(shown().pixel(130, 78), opaque(ORANGE));

    // The disc is a quarter of 300 across, and its sharp core reaches 22 pixels from its centre.
    run("touch 0.25 0.75\ntap Apply");
    // The touch lands on (100, 225) of the 400 by 300 picture. An offset of 19 is within the core
    // of 22, while 2.1 times 19 is 39.9, beyond the disc's radius of 37.5, where the colour must
    // be gone.
    for (const QPoint offset : {QPoint(19, 0), {-19, 0}, {0, 19}, {0, -19}}) {
        EXPECT_EQ(picture()->pixel(100 + offset.x(), 225 + offset.y()), opaque(ORANGE));
        EXPECT_TRUE(isGrey(picture()->pixel(100 + 2.1 * offset.x(), 225 + 2.1 * offset.y())));
    }
}

TEST_F(LookControls, TheTiltedBandStaysSharpInTheResultWhereItDidInThePreview) {
    const auto stripes = Bitmap::create({800, 600}, Alpha::Opaque, opaque(WHITE));
    // The bars are 8 wide with 8 of white between them, so blurring mixes the two and pure black
    // survives only in sharp rows.
    for (int x = 0; x < 800; x += 16)
        stripes->fillRect({x, 0, 8, 600}, opaque(BLACK));
    // The first and the last row that still have pure black in them, as fractions of the height.
    const auto sharpBand = [](const Bitmap& picture) {
        std::vector<double> rows;
        for (int y = 0; y < picture.height(); ++y) {
            // The quarter added to the row skips the first quarter of its pixels, so the middle
            // half is searched. At a width of 800, row 2 starts at 2.25 * 800 = 1800, which is its
            // column 200.
            const auto middle = picture.pixels().subspan((y + 0.25) * picture.width(), picture.width() / 2);
            if (std::ranges::count(middle, opaque(BLACK)) > 0)
                rows.push_back((y + 0.5) / picture.height());
        }
        // Throws if no row is sharp. Fractions let the preview and the result be compared although
        // their sizes may differ.
        return std::vector{rows.at(0), rows.back()};
    };
    startWith(*stripes);
    // The drag takes the band off centre, so a result blurred around the middle would not pass.
    run("tap Edits\ntap Tilt & Shift\nslide 1 Blur Strength\ndrag 0.5 0.5 0.5 0.4");
    const auto lines = all<TiltLinesView>().at(0);
    const std::vector marked{lines->topRatio(), lines->bottomRatio()};
    EXPECT_THAT(sharpBand(shown()), testing::Pointwise(testing::DoubleNear(0.01), marked));

    run("tap Apply");
    // The tolerance of 0.01 is 6 rows of the 600.
    EXPECT_THAT(sharpBand(*picture()), testing::Pointwise(testing::DoubleNear(0.01), marked));
}

TEST_F(LookControls, TiltLinesStopAtEachOtherAndAtTheEdges) {
    start("small-phone");
    const double finger = DeviceUtils::hitSize();
    const auto lines = Stage::current().add<TiltLinesView>();
    // At ten fingers high, one finger is 0.1 of the height, which makes the limits below easy to
    // read.
    lines->setSize(5 * finger, 10 * finger);
    // Scaling makes stage and view distances differ, so the limits have to hold in the view's own
    // units.
    lines->setScale(0.5);
    std::pair<double, double> heard;
    Object listener;
    lines->changed.connect(listener, [&] { heard = {lines->topRatio(), lines->bottomRatio()}; });

    struct Case {
        double from;
        double to;
        double top;
        double bottom;
    };
    // A drag from the middle moves both lines, and one from a line moves that line alone. Lines
    // stay one finger (0.1) apart and half a finger (0.05) from the edges. Dragging the middle up
    // by 0.4 stops the top line at 0.05, while the bottom one goes the whole way from 0.75 to
    // 0.35.
    for (const Case each : {Case{0.5, 0.6, 0.35, 0.85},
                            {0.25, 0.9, 0.65, 0.75},
                            {0.75, 0.1, 0.25, 0.35},
                            {0.5, 0.1, 0.05, 0.35},
                            {0.5, 0.9, 0.65, 0.95}}) {
        // Setting the mode puts the lines back to 0.25 and 0.75 and reports it at once, so each
        // case starts afresh.
        lines->setVerticalMode(false);
        EXPECT_EQ(heard, std::pair(0.25, 0.75));
        rig().hand().drag({lines->toStage({finger, each.from * 10 * finger}),
                           lines->toStage({finger, each.to * 10 * finger})});
        EXPECT_NEAR(heard.first, each.top, 0.005) << each.from << " to " << each.to;
        EXPECT_NEAR(heard.second, each.bottom, 0.005) << each.from << " to " << each.to;
    }

    lines->setVerticalMode(true);
    EXPECT_DOUBLE_EQ(heard.first, 0.3);
    EXPECT_DOUBLE_EQ(heard.second, 0.7);
}

TEST_F(LookControls, ColorFillIsOpaqueBlackAfterOkWithoutAPick) {
    startWith(*Bitmap::create({40, 30}));
    run("tap Extras\ntap Color Fill\ntap Color:\ntap Ok");
    EXPECT_EQ(shown().pixel(5, 5), opaque(BLACK));
    run("tap Apply");
    EXPECT_EQ(picture()->pixel(5, 5), opaque(BLACK));
}

TEST_F(LookControls, ThePatternedFrameStartsBlackAndItsFirstPatternCanBeChosenAtOnce) {
    startWithPlain(ORANGE);
    run("tap Frames\ntap Colors & Patterns\ntap Apply");
    // The untouched border is exactly 20 pixels wide here, with no blended column at its inner
    // edge.
    EXPECT_EQ(picture()->pixel(19, 150), opaque(BLACK));
    EXPECT_EQ(picture()->pixel(20, 150), opaque(ORANGE));

    run("tap Frames\ntap Colors & Patterns\ntap Patterns");
    const auto grid = all<ScrollingBitmapGrid>().at(0);
    const QRectF area(grid->toStage({}), grid->viewRect().size());
    rig().hand().drag({area.center(), area.center() + QPointF(40, 0)});
    rig().settle();
    // A drag across the patterns must not count as choosing the one under the finger.
    EXPECT_FALSE(grid->selectedBitmap());

    run("tap @swatch1");
    ASSERT_TRUE(grid->selectedBitmap());
    // Equal coordinates match only if the pattern starts in the corner and is drawn at its own
    // scale.
    EXPECT_EQ(shown().pixel(3, 3), grid->selectedBitmap()->pixel(3, 3));
}

TEST_F(LookControls, TheFadeSliderHasAStillMiddleAndNeverQuiteHidesTheFrame) {
    startWithPlain(ORANGE);
    run("tap Frames\ntap Colors & Patterns");
    std::vector<double> heard;
    Object listener;
    all<FrameBgEditor>().at(0)->fadeLevelChanged.connect(listener,
                                                         [&](double level) { heard.push_back(level); });
    // From 0.35 to 0.65 the level is 0, and beyond that it grows over the remaining 0.35: 0.825
    // gives -0.5 and 0.28 gives 0.2. The ends stop at 0.95. Eight positions give five reports,
    // because 0.4, 0.5 and 0.35 leave the level at 0.
    for (const double position : {0.4, 1.0, 0.825, 0.65, 0.5, 0.35, 0.28, 0.0})
        called<Slider>("Fade to White").setPosition(position);
    EXPECT_THAT(heard, testing::Pointwise(testing::DoubleNear(1e-9), {-0.95, -0.5, 0.0, 0.2, 0.95}));

    rig().settle();
    // The slider was left at level 0.95, which turns the black frame into 0.95 * 255, about 242.
    EXPECT_NEAR(redOf(shown().pixel(3, 3)), 242, 1);
}

TEST_F(LookControls, ThePolaroidCaptionLandsWhereItWasShownAfterAZoomAndAPan) {
    // Starts the app anew for each caption, so nothing carries over. Empty arguments leave blank
    // lines in the script.
    const auto captioned = [this](const QString& text, const QString& gestures) {
        startWithPlain(ORANGE, {800, 450});
        run("tap Frames\ntap Polaroid\ntap @bottomText\n" + text + "\n" + gestures + "\ntap Apply");
        return picture();
    };
    const auto blank = captioned("", "");
    const auto written = captioned("type Hello", "");

    // Uniting a null rectangle with a pixel gives that pixel. If no text was drawn it stays null,
    // and the check of its centre fails.
    QRect ink;
    for (int y = 0; y < 450; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (written->pixel(x, y) != blank->pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_NEAR(ink.center().x(), 400, 10);
    EXPECT_GT(ink.top(), 0.78 * 450);
    EXPECT_LT(ink.bottom(), 445);
    EXPECT_GT(ink.height(), 25);
    // Zooming and panning change only the view, so the result must be the same to the pixel.
    EXPECT_EQ(captioned("type Hello", "pinch 1.7\ndrag 0.5 0.4 0.6 0.3")->image(), written->image());
}

}
}
