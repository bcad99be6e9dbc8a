/*
 * Takes each tile of the menus through its editor and measures how far the applied result is from
 * the preview and from the original. The tables hold the tiles with their scripts, and the
 * parameterised fixtures turn each row into a test of its own. One fixture checks preview, result
 * and undo, and the one derived from it tries extreme sizes, slider ends and hasty taps. Noise
 * also has a test of its own, since its table row skips the comparison with the preview.
 */
#include "app/MainModel.h"
#include "driver/Screen.h"
#include "lib/components/Slider.h"
#include "platform/display/BitmapNode.h"
#include "platform/graphics/Resample.h"
#include "support/Journey.h"

#include <QRegularExpression>

namespace brimlux {
namespace {

/// How closely a result matches its preview.
enum class Likeness {
    // The mean difference must stay under 4 levels and under a third of what the effect changed.
    Close,
    /// The effect has detail of the size of a pixel, so only its tones and its strength can match.
    Broad,
    /// The two are meant to differ in strength, or the effect is too faint on so small a picture.
    None,
};

/// A tile, and what a user might do in its editor.
struct Tool {
    const char* menu;
    // Both the label to tap and the source of the test's name. Names keep only word characters ("B
    // & W" becomes BW), so two tiles in one table must not differ in punctuation alone.
    const char* tile;
    // Script lines played once the editor is open. They can be checks too: "absent Amount" demands
    // that there is no such control.
    const char* moves = "";
    Likeness likeness = Likeness::Close;
};

/// Names the test.
void PrintTo(const Tool& tool, std::ostream* out) {
    *out << QString(tool.tile).remove(QRegularExpression("\\W")).toStdString();
}

constexpr auto AMOUNT = "slide 0.8 Amount";
constexpr auto PICK_COLOR = "tap Color:\ntap @palette\ntap Ok";

/// One tile for each way in which an editor works.
const Tool DISTINCT_TOOLS[]{
    {"Edits", "AutoFix", "tap Brightness\ntap Contrast"},
    {"Edits", "Brightness", "slide 0.8 Brightness\nslide 0.7 Contrast"},
    {"Edits", "Color", "slide 0.8 Saturation\nslide 0.2 Hue"},
    {"Edits", "Sharpness", "slide 0.3 Sharpness", Likeness::None},
    {"Edits", "Focal Point",
     "drag 0.5 0.5 0.3 0.6\nslide 0.2 Focal Size\nslide 1 Blur Amount\nslide 1 Color Shift"},
    {"Edits", "Tilt & Shift",
     "tap Vertical\ndrag 0.5 0.5 0.35 0.5\nslide 0 Blur Strength\nslide 0 Color Shift"},
    {"Edits", "Fish Eye", "drag 0.5 0.5 0.3 0.6\nslide 0.9 Size"},
    {"Extras", "Colorize", "slide 0.1 Red\nslide 0.9 Green\nslide 0.05 Blue"},
    {"Extras", "Color Fill", PICK_COLOR},
    {"Filters", "Awake", AMOUNT},
    {"Filters", "Textures",
     "tap Aged Paper\ntap Coffee Stain\ntap Blending\ntap subtract\nslide 0.9 Strength"},
    {"Filters", "Noise", "slide 1 Strength", Likeness::None},
    {"Filters", "Vignette", AMOUNT},
    {"Filters", "Emboss", "absent Amount", Likeness::Broad},
    {"Frames", "Colors & Patterns",
     "tap Patterns\ntap @swatch2\nslide 1 Size\nslide 1 Corner Radius\nslide 0.8 Fade to White"},
    {"Frames", "Feathered", "slide 1 @slider\ntap Color:\ntap @palette\ntap Ok"},
    {"Frames", "Aura", "slide 0.8 @slider"},
    {"Frames", "Torn", PICK_COLOR},
    {"Frames", "Polaroid", "absent Color:"},
};

/// These differ from one of those only in their recipe.
const Tool KINDRED_TOOLS[]{
    {"Filters", "Roma", AMOUNT},
    {"Filters", "Faira", AMOUNT},
    {"Filters", "Mora", AMOUNT},
    {"Filters", "Husk", AMOUNT},
    {"Filters", "Pro-X2", AMOUNT},
    {"Filters", "Lomo", AMOUNT},
    {"Filters", "Lomo 2", AMOUNT},
    {"Filters", "Vintage", AMOUNT, Likeness::Broad},
    {"Filters", "Sepia", AMOUNT},
    {"Filters", "Super Rich", AMOUNT},
    {"Filters", "Red Pop", AMOUNT},
    {"Filters", "Dark Pop", AMOUNT},
    {"Filters", "Deep Purple", AMOUNT},
    {"Filters", "Blue Pop", AMOUNT},
    {"Filters", "Intense", AMOUNT},
    {"Filters", "Low Color", AMOUNT},
    {"Filters", "High Color", AMOUNT},
    {"Filters", "Spy Cam", AMOUNT},
    {"Filters", "B & W", AMOUNT},
    {"Filters", "Negative", "absent Amount"},
    {"Frames", "Fuzzy Edges", PICK_COLOR},
    {"Frames", "Painted", PICK_COLOR},
    {"Frames", "Matte", PICK_COLOR},
    {"Frames", "Grunge 1", "absent Color:"},
    {"Frames", "Grunge 2", "absent Color:"},
    {"Frames", "Grunge 3", "absent Color:"},
    {"Frames", "Grunge 4", "absent Color:"},
};

/// The mean difference of a colour channel, in levels, with `picture` brought to the size of `other`.
double difference(const Bitmap& picture, const Bitmap& other) {
    // Only the first argument is resampled, so the order of the arguments decides at which size
    // the two are compared.
    const auto matched = resized(picture, other.size());
    double sum = 0;
    for (std::size_t index = 0; index < other.pixels().size(); ++index) {
        // Alpha is left out, so a difference in transparency alone counts as none.
        for (const auto channel : {redOf, greenOf, blueOf})
            sum += std::abs(channel(matched->pixels()[index]) - channel(other.pixels()[index]));
    }
    // One channel off by 6 in a picture of two pixels gives 6 / 3 / 2 = 1 level.
    return sum / 3 / other.pixels().size();
}

// Returns a copy, so that the preview can still be compared after Apply has changed what is on
// screen.
Ref<Bitmap> shown() {
    return dynamic_cast<BitmapNode&>(*tools::screen::nodeNamed("picture")).bitmapData()->clone();
}

using NoiseLook = Journey;

class EveryLook : public Journey, public testing::WithParamInterface<Tool> {
protected:
    void SetUp() override { start("small-phone"); }

    void tapTile() {
        // Opens the menu only if the tile can't be reached, so this works both from the main
        // screen and with the grid already open.
        if (!rig().hand().reach(GetParam().tile))
            run(QString("tap ") + GetParam().menu);
        run(QString("tap ") + GetParam().tile);
    }
};

class EveryLookEditor : public EveryLook {
protected:
    // Sets the sliders directly instead of dragging them, whatever they are called, and then gives
    // the preview time to follow.
    void moveSlidersTo(double position) {
        for (const Ref<Node>& node : tools::screen::visibleNodes()) {
            if (auto* slider = dynamic_cast<Slider*>(node.get()))
                slider->setPosition(position);
        }
        rig().wait(300ms);
    }
};

TEST_P(EveryLook, IsAppliedAsPreviewedAndUndone) {
    open(*photograph());
    const auto original = picture();
    tapTile();
    run(GetParam().moves);
    const auto preview = shown();
    // Until Apply, the moves may change the preview but not the picture.
    EXPECT_EQ(picture()->image(), original->image());

    run("tap Apply");
    const auto result = picture();
    ASSERT_EQ(result->size(), original->size());
    const double change = difference(*result, *original);
    // Catches an effect that does nothing, which would otherwise match its preview perfectly.
    EXPECT_GT(change, 0.5);
    if (GetParam().likeness == Likeness::Close) {
        // The limit grows with the effect up to 4 levels: a change of 6 allows 2, and from a
        // change of 12 on it stays at 4.
        EXPECT_LT(difference(*result, *preview), std::min(change / 3, 4.0));
    } else if (GetParam().likeness == Likeness::Broad) {
        // At 20 by 15 the fine detail averages out and the tones remain.
        EXPECT_LT(difference(*result, *resized(*preview, {20, 15})), std::min(change / 3, 4.0));
        // The preview's own change must be 0.6 to 1.4 times that of the result. For a change of
        // 10, that is 6 to 14.
        EXPECT_NEAR(difference(*original, *preview) / change, 1, 0.4);
    }

    run("tap @undoButton");
    EXPECT_EQ(picture()->image(), original->image());
}

TEST_F(NoiseLook, IsPreviewedAsTheResultLooksAtThatSize) {
    start("tablet");
    const auto grey = Bitmap::create({1600, 1200}, Alpha::Opaque, opaque(0x808080));
    open(*grey);
    run("tap Filters\ntap Noise\nslide 1 Strength");
    const auto preview = shown();
    run("tap Apply");
    // Plain grey is the yardstick: if the preview is 8 levels from it, the shrunken result must be
    // within 4 of the preview. Grain in unrelated places would usually be further off than the
    // grey.
    EXPECT_LT(difference(*picture(), *preview), difference(*grey, *preview) / 2);
}

TEST_P(EveryLookEditor, SurvivesOddPicturesAndBothEndsOfItsSliders) {
    // Carried from one picture to the next, so the end at which Apply comes alternates: 1, 0, 1, 0
    // for the four pictures.
    double lastEnd = 0;
    for (const auto& odd :
         {photograph({1, 1}), photograph({1, 5000}), photograph({5000, 1}), Bitmap::create({40, 30})}) {
        open(*odd);
        // Read after opening, so the test asks only that the edit keeps the size.
        const QSize size = picture()->size();
        tapTile();
        moveSlidersTo(lastEnd);
        moveSlidersTo(lastEnd = 1 - lastEnd);
        run("tap Apply");
        EXPECT_EQ(picture()->size(), size);
        // An index of 1 after each picture shows that opening starts the history anew and that
        // Apply adds one step, even at a slider's end.
        EXPECT_EQ(model().historyIndex(), 1);
    }
}

TEST_P(EveryLookEditor, LeavesNoTraceWhenDiscardedBeforeItStartsAndCanBeAppliedAsSoonAsItHas) {
    open(*photograph({80, 60}));
    const auto original = picture();
    run(QString("tap %1\npace 100").arg(GetParam().menu));
    tapTile();
    // The editor must already exist here, or going back would discard nothing.
    ASSERT_TRUE(model().currentEditor());
    run("back\nwait 2000\nabsent Apply");
    // The picture is small enough to be shown pixel for pixel, so the screen can be compared
    // exactly.
    EXPECT_EQ(shown()->image(), original->image());

    tapTile();
    run("wait 570\ntap Apply\nwait 2000");
    EXPECT_EQ(picture()->size(), original->size());
    // One step in all: the discarded edit left none and the applied one counted once.
    EXPECT_EQ(model().historyIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Distinct, EveryLook, testing::ValuesIn(DISTINCT_TOOLS),
                         testing::PrintToStringParamName());
// The kindred tiles run only the preview and undo test. The slower trials of sizes and haste are
// left to the distinct ones.
INSTANTIATE_TEST_SUITE_P(Kindred, EveryLook, testing::ValuesIn(KINDRED_TOOLS),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Distinct, EveryLookEditor, testing::ValuesIn(DISTINCT_TOOLS),
                         testing::PrintToStringParamName());

}
}
