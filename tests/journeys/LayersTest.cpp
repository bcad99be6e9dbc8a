/*
 * Edits layers (stickers, pictures, text, captions and speech bubbles) by hand gestures and
 * scripts, and checks that the applied picture matches what the screen showed. Many tests follow
 * one path: open a plain ground, place or type a layer, move it by its handles, take a screenshot
 * of the picture, apply, and compare patches of colour in the two. Since screen and picture differ
 * in size, places are compared as fractions of each. The screenshot has to come before Apply and
 * before any zoom. Other tests check menus, pickers and lists, and that long text stays within its
 * frame and clear of the controls.
 */
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/commands/events/StartEditEvent.h"
#include "app/components/layers/TransformBox.h"
#include "app/components/layers/TransformHandles.h"
#include "app/editors/AbstractEditor.h"
#include "app/editors/EditorPanel.h"
#include "assets/Stickers.h"
#include "driver/Screen.h"
#include "lib/ShownLabels.h"
#include "lib/components/buttons/LabelButton.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/dialogs/OptionsDialog.h"
#include "lib/dialogs/TileDialog.h"
#include "lib/display/BorderBox.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/Stage.h"
#include "platform/display/text/TextField.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

using namespace app;
namespace screen = tools::screen;

// Its three channels all differ, so that each blending of a layer with it gives a colour of its
// own.
constexpr Argb GROUND = 0xFF6080A0;
constexpr Argb RED = 0xFFFF0000;
constexpr Argb GREEN = 0xFF00FF00;
constexpr Argb INK = opaque(BLACK);
constexpr Argb PAPER = opaque(WHITE);

// The largest difference in any one channel; alpha is left out.
int distance(Argb one, Argb other) {
    return std::max({std::abs(redOf(one) - redOf(other)), std::abs(greenOf(one) - greenOf(other)),
                     std::abs(blueOf(one) - blueOf(other))});
}

/// The pixels of a picture that are close to one colour.
struct Patch {
    int count = 0;
    /// In fractions of the picture.
    QRectF bounds;

    // A tolerance of 0 takes exact matches only. The default of 24 also takes pixels slightly
    // altered by scaling or smoothing.
    Patch(const Bitmap& picture, Argb color, int tolerance = 24) {
        QRect area;
        for (int index = 0; const Argb pixel : picture.pixels()) {
            if (distance(pixel, color) <= tolerance) {
                // Pixels come row by row, so the index gives column and row. Each adds a square of
                // one pixel, and so a patch filling the right half of a picture gets bounds from
                // 0.5 to 1. With no match the bounds stay empty.
                area |= QRect(index % picture.width(), index / picture.width(), 1, 1);
                ++count;
            }
            ++index;
        }
        bounds = QTransform::fromScale(1.0 / picture.width(), 1.0 / picture.height()).mapRect(QRectF(area));
    }
};

void expectSamePlace(const Bitmap& shown, const Bitmap& result, Argb color) {
    const QRectF before = Patch(shown, color).bounds;
    const QRectF after = Patch(result, color).bounds;
    // Two missing patches would agree at zero on all four edges, so the colour has to be on the
    // screen to begin with.
    ASSERT_FALSE(before.isEmpty());
    // The allowance of 0.012 is about 15 pixels on a picture 1280 wide.
    for (const auto edge : {&QRectF::left, &QRectF::top, &QRectF::right, &QRectF::bottom})
        EXPECT_NEAR((after.*edge)(), (before.*edge)(), 0.012);
}

constexpr std::array LONG_TEXT_DEVICES{"small-phone", "phone", "tablet", "ipad", "desktop"};
const QString SENTENCE = "The quick brown fox jumps over the lazy dog. ";

std::string describe(const QRectF& rect) {
    return QString("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

/// Fails for each line of the field that leaves `frame` or meets one of the areas that would cover it, all
/// in the stage's units. A line whose letters the outline or a bar would overlap counts as hidden.
void expectLinesWithin(const TextField& field, QRectF frame, std::initializer_list<QRectF> covers) {
    // The rounding of positions to whole pixels.
    constexpr double SLACK = 0.5;
    // Only the frame is loosened by the rounding; a line may not reach into a cover even by half a
    // unit.
    frame.adjust(-SLACK, -SLACK, SLACK, SLACK);
    for (int index = 0; index < field.numLines(); ++index) {
        // Line rectangles are in the field's own units. Mapping them to the stage takes in scale
        // and rotation, and gives the upright rectangle around a turned line.
        const QRectF line = field.stageTransform().mapRect(field.lineRect(index));
        EXPECT_TRUE(line.left() >= frame.left() && line.right() <= frame.right() &&
                    line.top() >= frame.top() && line.bottom() <= frame.bottom())
            << "line " << index << " at " << describe(line) << " outside " << describe(frame);
        // An empty line has no width, and would meet nothing.
        for (const QRectF& cover : covers)
            EXPECT_FALSE(cover.intersects(line.adjusted(0, 0, 1, 0)))
                << "line " << index << " at " << describe(line) << " under " << describe(cover);
    }
}

/// The part of the node that its outline leaves free, on the stage.
QRectF insideOutline(const Node& node) {
    for (const Ref<Node>& child : dynamic_cast<const Container&>(node).children()) {
        if (const auto* outline = dynamic_cast<const BorderBox*>(child.get());
            outline && outline->isVisible()) {
            const double side = outline->borderSize();
            // The border is taken off in the outline's own units before mapping, so that it is
            // scaled together with the box.
            return outline->stageTransform().mapRect(outline->viewRect().adjusted(side, side, -side, -side));
        }
        if (dynamic_cast<const Container*>(child.get())) {
            if (const QRectF inside = insideOutline(*child); !inside.isNull())
                return inside;
        }
    }
    return {};
}

/// The editor's controls and its button bar.
QRectF controlsArea() {
    for (const Ref<Node>& node : screen::visibleNodes()) {
        if (const auto* panel = dynamic_cast<const EditorPanel*>(node.get()))
            return screen::areaOf(*panel);
    }
    // An empty rectangle meets nothing, so without a panel no line counts as covered.
    return {};
}

class Layers : public Journey {
protected:
    // The pace set here holds for the later scripts of a test until one of them sets another.
    void openGround(QSize size = {1280, 960}) {
        start("tablet");
        open(*Bitmap::create(size, Alpha::Opaque, GROUND));
        run("pace 1300\ntap Extras");
    }

    void place(const QString& editType, const Ref<Bitmap>& image) {
        // Sends the event directly instead of going through a picker, so that a test can supply a
        // picture of its own making. The editor is ready only once the rig has settled.
        rig().context().bus().dispatch(
            StartEditEvent{StartEditEvent::EXTRAS, editType, make<BitmapNode>(image)});
        rig().settle();
    }

    /// Red, with a green top-left quarter.
    static Ref<Bitmap> flag() {
        auto image = Bitmap::create({1600, 800}, Alpha::Opaque, RED);
        image->fillRect({0, 0, 800, 400}, GREEN);
        return image;
    }

    // Null when no layer is being edited, which tests use to check that an editor has gone. It
    // searches the stage on each call, so it never hands out the box of an earlier edit.
    static Ref<TransformBox> box() {
        for (const Ref<Node>& node : screen::visibleNodes()) {
            if (auto found = std::dynamic_pointer_cast<TransformBox>(node))
                return found;
        }
        return nullptr;
    }

    static TextField& field(const QString& name) {
        // Throws if the node is no text field. The reference does not keep the field alive, so it
        // must not be used after its editor closes.
        return dynamic_cast<TextField&>(*screen::nodeNamed(name));
    }
    static QRectF pictureArea() { return screen::areaOf(*screen::nodeNamed("picture")); }

    void dragBy(const Node& grip, QPointF travel) {
        const QPointF from = screen::areaOf(grip).center();
        rig().hand().drag({from, from + travel});
    }

    /// The picture on screen, once the handles have faded.
    Ref<Bitmap> shownPicture() {
        // Without the focus the field shows no caret, which would otherwise count as ink in the
        // screenshot.
        Stage::current().setFocus(nullptr);
        rig().wait(4s);
        // One unit is cut off on each side, so that the rim, where picture and background may mix,
        // stays out of the comparison. Sizes of the shot are therefore those of the shown picture,
        // not of the real one.
        return Bitmap::fromImage(
            rig().screenshot()->image().copy(pictureArea().toRect().adjusted(1, 1, -1, -1)));
    }
};

TEST_F(Layers, ATurnedAndMirroredLayerLandsWhereItWasShown) {
    openGround();
    place("Stickers", flag());
    const QPointF before = screen::areaOf(box()->image()).center();
    dragBy(box()->image(), {150, 90});
    EXPECT_LT(QLineF(screen::areaOf(box()->image()).center(), before + QPointF(150, 90)).length(), 1);

    run("tap @flipButton");
    dragBy(box()->uiContainer().resizeButton(), {-60, 40});
    dragBy(box()->uiContainer().rotateButton(), {-80, -40});
    EXPECT_EQ(box()->image().parent()->rotation(), 30);
    const Ref<Bitmap> shown = shownPicture();

    // The screenshot was taken before this zoom, so the layer must land in the same place however
    // the view is enlarged when it is applied.
    run("pinch 1.7\ntap Apply");
    EXPECT_EQ(picture()->size(), QSize(1280, 960));
    expectSamePlace(*shown, *picture(), RED);
    expectSamePlace(*shown, *picture(), GREEN);
    // Green lies in the left half of the flag; only the flip can bring its centre to the right of
    // the red one's.
    EXPECT_GT(Patch(*picture(), GREEN).bounds.center().x(), Patch(*picture(), RED).bounds.center().x());
    EXPECT_EQ(picture()->pixel(1279, 959), GROUND);
}

TEST_F(Layers, ALayerKeepsDetailThatTheScreenCouldNotShow) {
    openGround({2048, 1536});
    const auto stripes = Bitmap::create({800, 400}, Alpha::Opaque, PAPER);
    // Each 4 pixels hold 2 dark and 2 light ones, which makes 800 / 4 = 200 stripes.
    for (int x = 0; x < stripes->width(); x += 4)
        stripes->fillRect({x, 0, 2, stripes->height()}, INK);
    place("Image Layer", stripes);
    run("tap Apply");

    const QRectF area = Patch(*picture(), INK).bounds;
    // The patch is in fractions, so its middle is scaled back to a row of the picture, 1536 high.
    const int y = qRound(area.center().y() * 1536);
    int darkStripes = 0;
    // Counts each step from light to dark. The ground's red of 0x60 is above 32, so the first
    // stripe counts although it borders on the ground. Stripes blurred into grey would not fall
    // below 32 and would be missed.
    for (int x = 1; x < 2048; ++x)
        darkStripes += redOf(picture()->pixel(x, y)) < 32 && redOf(picture()->pixel(x - 1, y)) >= 32;
    EXPECT_EQ(darkStripes, 200);
}

TEST_F(Layers, TheLastChangeOfAControlIsInTheResult) {
    struct Case {
        const char* editType;
        const char* script;
        Argb expected;
    };
    // Expected values follow from red over the ground. Multiply keeps 0x60 of red and clears the
    // rest; subtract takes all the red away and leaves 0x80 and 0xA0. Half opacity gives the mean,
    // (0xFF + 0x60) / 2 = 0xB0, with 0x40 and 0x50. Without saturation, red becomes the grey of
    // its brightness, 0.2126 * 255 = 54 = 0x36.
    for (const auto& [editType, script, expected] : {
             Case{"Stickers", "slide 0.9 Saturation\nslide 0 Saturation", 0xFF363636},
             Case{"Stickers", "slide 0 Opacity", GROUND},
             Case{"Image Layer", "tap Blending\nwait 900\ntap multiply\nwait 900", 0xFF600000},
             Case{"Image Layer", "tap Blending\nwait 900\ntap subtract\nwait 900", 0xFF0080A0},
             Case{"Image Layer", "tap Blending\nwait 900\ntap Cancel\nwait 900\nslide 0.5 Opacity",
                  0xFFB04050},
         }) {
        SCOPED_TRACE(script);
        openGround({400, 300});
        place(editType, Bitmap::create({8, 6}, Alpha::Opaque, RED));
        // Apply follows the last change with no pause of its own before it, so a change still
        // waiting to be drawn must not be lost.
        run(QString("pace 0\n%1\npace 1300\ntap Apply").arg(script));
        // The pixel has to lie under the layer, or every case would read as GROUND. A difference
        // of 2 allows for rounding.
        EXPECT_LE(distance(picture()->pixel(100, 100), expected), 2)
            << std::hex << picture()->pixel(100, 100);
    }
}

TEST_F(Layers, ResizingKeepsToItsLimitsAndAnAddedPictureToItsProportions) {
    openGround({400, 300});
    place("Stickers", flag());
    const int handle = box()->uiContainer().buttonSize();
    // Pulled far past its own size, the box stops at the least that its buttons need, two wide and
    // one high.
    dragBy(box()->uiContainer().resizeButton(), {-450, -260});
    EXPECT_EQ(box()->viewRect().size(), QSizeF(2 * handle, handle));
    run("tap Discard");

    place("Image Layer", flag());
    dragBy(box()->uiContainer().resizeButton(), {120, 0});
    EXPECT_GT(box()->viewWidth(), 500);
    // The drag went only sideways, yet the height follows, since the flag is 1600 by 800 and an
    // added picture keeps its 2 to 1.
    EXPECT_NEAR(box()->viewWidth(), 2 * box()->viewHeight(), 1);
    dragBy(box()->uiContainer().resizeButton(), {-600, -400});
    EXPECT_GE(box()->viewHeight(), handle);
    run("tap Discard");

    // At 5000 to 1, a width of 500 means a height of 0.1, far less than a handle. The least height
    // must not spoil the resizing of such a strip.
    place("Image Layer", Bitmap::create({5000, 1}, Alpha::Opaque, RED));
    dragBy(box()->uiContainer().resizeButton(), {100, 100});
    EXPECT_GT(box()->viewWidth(), 500);
}

TEST_F(Layers, HandlesFadeWhenLeftAloneAndATapTogglesThem) {
    openGround({400, 300});
    place("Stickers", flag());
    const TransformHandles& handles = box()->uiContainer();
    const auto tapLayer = [&] {
        rig().hand().tap(screen::areaOf(box()->image()).center());
        // Long enough for the handles to toggle, and much shorter than the 2 seconds after which
        // they are expected to have faded by themselves.
        rig().wait(200ms);
    };
    rig().wait(2s);
    EXPECT_EQ(handles.alpha(), 0);
    tapLayer();
    run("tap @flipButton");
    EXPECT_EQ(handles.alpha(), 1);
    tapLayer();
    EXPECT_EQ(handles.alpha(), 0);
}

TEST_F(Layers, TheFontAndBrushListsKeepWithinARowOfTheSizeThatTheirEditorsAskAndScrollInside) {
    const auto expectList = [this](double shareOfEditor, QSizeF largest) {
        // Read on each call, because the font list belongs to the Text editor and the brush list
        // to Sketch.
        const AbstractEditor& editor = *model().currentEditor();
        // An editor of 800 by 1000 with a share of 0.85 gives 680 by 850, which the largest size
        // cuts to 600 by 750. The height may then exceed that by one row.
        const QSizeF limit = (editor.viewRect().size() * shareOfEditor).boundedTo(largest);
        const auto& list = dynamic_cast<OptionsDialog&>(*DialogManager::currentDialog());
        EXPECT_LE(list.viewWidth(), std::trunc(limit.width()));
        EXPECT_LE(list.viewHeight(), std::trunc(limit.height()) + DeviceUtils::hitSize());
        EXPECT_LE(list.viewHeight(), Stage::current().stageHeight());
        EXPECT_TRUE(test::showsEveryLabelOrEndsThroughOne(list.optionsMenu()));
    };
    // The iPad's fingers are so large that the font list's limit leaves it less than two rows.
    for (const char* device : {"phone", "ipad"}) {
        start(device);
        open(*photograph());
        run("tap Extras\ntap Text\ntap Font Type");
        expectList(0.85, {600, 750});
        run("tap Old London\nexpect Font: Old London\ntap Discard\ntap Sketch\ntap Brush:");
        expectList(0.9, {600, 13.0 * DeviceUtils::hitSize()});
        run("tap Web\nexpect Brush: Web");
    }
}

TEST_F(Layers, ALongTextKeepsEveryLineInsideItsBoxAndItsHandlesOnThePictureView) {
    for (const char* device : LONG_TEXT_DEVICES) {
        SCOPED_TRACE(device);
        start(device);
        open(*photograph({300, 400}));
        run("tap Extras\ntap Text\nslide 1 Font Size\ntap @layerText");
        // The size is read before any typing, while the text is still short, to have the chosen
        // one to compare with.
        const int chosenSize = field("layerText").format().size;
        for (int typed = 0; typed < 18; ++typed) {
            // The lines are checked after each sentence, not just at the end, since a fault may
            // show only at one length between two sizes. Eighteen sentences come to about 800
            // characters.
            run("type " + SENTENCE);
            SCOPED_TRACE(typed);
            // Neither under the controls nor off the screen.
            EXPECT_TRUE(screen::touchPointOf(box()->uiContainer().resizeButton()));
            EXPECT_TRUE(screen::touchPointOf(box()->uiContainer().rotateButton()));
            expectLinesWithin(field("layerText"), insideOutline(*box()),
                              {screen::areaOf(box()->uiContainer().bottomBar()), controlsArea()});
        }
        EXPECT_LT(field("layerText").format().size, chosenSize);
        // Shortened, the text takes the chosen size again.
        field("layerText").selectAll();
        // Typing replaces the selection, so the whole long text gives way to one word.
        run("type Fox");
        EXPECT_EQ(field("layerText").format().size, chosenSize);
        run("tap Apply");
    }
}

TEST_F(Layers, LongCaptionsKeepEveryLineInsideTheirOutlinesOnTheirHalvesOfThePicture) {
    for (const char* device : LONG_TEXT_DEVICES) {
        SCOPED_TRACE(device);
        start(device);
        open(*photograph({400, 300}));
        run("tap Extras\ntap Meme Maker");
        // On the second round the first caption is already full, so the other one grows against a
        // neighbour at its longest.
        for (const auto& [typedInto, other] :
             {std::pair("topText", "bottomText"), {"bottomText", "topText"}}) {
            run(QString("tap @%1").arg(typedInto));
            for (int typed = 0; typed < 18; ++typed) {
                run("type " + SENTENCE);
                SCOPED_TRACE(typed);
                const QRectF outline = insideOutline(*field(typedInto).parent());
                EXPECT_TRUE(pictureArea().contains(outline));
                // The other caption counts as a cover, so neither may spread into the other's
                // half.
                expectLinesWithin(field(typedInto), outline,
                                  {screen::areaOf(*field(other).parent()), controlsArea()});
            }
        }
        run("tap Apply");
    }
}

TEST_F(Layers, ATapBetweenOrAroundTheBubblesTakesTheNearest) {
    for (const char* device : {"small-phone", "phone", "tablet"}) {
        SCOPED_TRACE(device);
        start(device);
        open(*photograph());
        run("tap Extras");
        struct Case {
            double across;
            double down;
            std::size_t bubble;
        };
        // In shares of the way from the first tile's left edge to the second's, and of the first's height.
        for (const Case& each : {Case{-0.04, 0.5, 0}, {0.92, 0.5, 0}, {0.98, 0.1, 1}, {1.5, -0.015, 1}}) {
            run("tap Speech");
            const auto dialog = std::dynamic_pointer_cast<TileDialog>(DialogManager::currentDialog());
            ASSERT_TRUE(dialog);
            const QRectF first = screen::areaOf(*dialog->tileList()[0]);
            const double pitch = screen::areaOf(*dialog->tileList()[1]).left() - first.left();
            rig().hand().tap(first.topLeft() + QPointF(each.across * pitch, each.down * first.height()));
            // The pick closes the dialog, but the reference held here keeps it readable.
            EXPECT_EQ(dialog->currentIndex(), each.bubble) << each.across << ", " << each.down;
            run("wait 2500\ntap Discard");
        }
    }
}

TEST_F(Layers, APickerIsClosedBeforeTheEditThatItsPickStartsAndCancelStartsNone) {
    openGround();
    Object listener;
    std::vector<std::pair<QString, bool>> starts;
    rig().context().bus().on(StartEditEvent::EXTRAS, listener, [&](const StartEditEvent& start) {
        // Notes whether a dialog is still up at the very moment the event arrives; a check after
        // the script would come too late to tell.
        starts.emplace_back(start.editType, DialogManager::currentDialog() != nullptr);
    });
    run("tap Pointers\ntap Cancel\ntap Speech\ntap Cancel");
    EXPECT_THAT(starts, testing::IsEmpty());
    run("tap Pointers\ntap @tile1\nwait 2500\ntap Discard\ntap Speech\ntap @tile1");
    // A pick among the pointers starts the Stickers edit. Each false says that no dialog was open
    // at that time.
    EXPECT_THAT(starts, testing::ElementsAre(std::pair<QString, bool>("Stickers", false),
                                             std::pair<QString, bool>("Speech", false)));
    EXPECT_TRUE(model().currentEditor());
}

TEST_F(Layers, ALongTextInABubbleKeepsEveryLineInsideItsTextArea) {
    for (const char* device : LONG_TEXT_DEVICES) {
        SCOPED_TRACE(device);
        start(device);
        open(*photograph({300, 400}));
        run("tap Extras\ntap Speech\ntap @tile1\ntap @bubbleText\ntap @bubbleText");
        for (int typed = 0; typed < 4; ++typed) {
            run("type " + SENTENCE);
            SCOPED_TRACE(typed);
            // The frame is the bubble's text area rather than an outline, because the words must
            // keep clear of the bubble's drawn edge.
            expectLinesWithin(field("bubbleText"), screen::areaOf(*box()->find(assets::Stickers::SHIM)),
                              {screen::areaOf(box()->uiContainer().bottomBar()), controlsArea()});
        }
        run("tap Apply");
    }
}

TEST_F(Layers, TextIsDrawnSharpWhereItWasTypedAndWithoutItsOutlineOrCaret) {
    openGround({2048, 1536});
    run("tap Text\nslide 1 Font Size\ntap Font Type\ntap Regular\nexpect Font: Regular");
    // All these letters are made of straight strokes, mostly upright or level, so that few pixels
    // along their edges are blended.
    run("tap @layerText\ntype HELL IF THE LIFT FELL");
    EXPECT_GT(field("layerText").numLines(), 1);
    EXPECT_GE(box()->viewHeight(), field("layerText").textHeight());
    const Ref<Bitmap> shown = shownPicture();
    // The field is tapped again so that its outline and caret are back when Apply comes; neither
    // may get into the picture.
    run("tap @layerText\ntap Apply");
    expectSamePlace(*shown, *picture(), INK);

    // Enlarged from the screen, a letter's rim would be several pixels wide and outnumber a third of its ink.
    const int ink = Patch(*picture(), INK, 0).count;
    // What is neither pure ground nor pure ink is the blended rim. With 100,000 pixels of ink it
    // must stay under 20,000.
    const int rim = 2048 * 1536 - Patch(*picture(), GROUND, 0).count - ink;
    EXPECT_LT(rim, ink / 5);
}

// Every kind of text keeps, in the picture, the lines, breaks and size that it had on screen, however its
// words break: a word too long for a line breaks inside itself.
TEST_F(Layers, TextIsAppliedInTheLinesAndSizeThatItWasShownIn) {
    // 44 letters without a space leave no place to break between words.
    const QString word = QString("Photographs").repeated(4);
    const struct {
        const char* script;
        const char* field;
        Argb ink;
    } kinds[] = {{"tap Text", "layerText", INK},
                 {"tap Meme Maker", "topText", PAPER},
                 {"tap Speech\ntap @tile1\ntap @bubbleText", "bubbleText", INK}};
    for (const auto& [script, name, ink] : kinds) {
        for (const QString& text : {word, SENTENCE, "See " + word + " here"}) {
            SCOPED_TRACE(QString("%1: %2").arg(name, text).toStdString());
            openGround();
            run(QString("%1\ntap @%2").arg(script, name));
            // Selected first, so that the typed text replaces whatever the field starts with.
            field(name).selectAll();
            run("type " + text);
            EXPECT_GT(field(name).numLines(), 1);
            const Ref<Bitmap> shown = shownPicture();
            run("tap Apply");
            const Ref<Bitmap> result = picture();
            const Patch before(*shown, ink);
            const Patch after(*result, ink);
            // The height of the patch shows a change in the number of lines or their spacing, and
            // the share of ink below one in the size of the letters.
            EXPECT_NEAR(after.bounds.height(), before.bounds.height(), 0.02);
            // As a share of the picture, which the screen shows smaller.
            const double shownShare = before.count / double(shown->width() * shown->height());
            const double appliedShare = after.count / double(result->width() * result->height());
            EXPECT_NEAR(appliedShare / shownShare, 1, 0.3);
        }
    }
}

TEST_F(Layers, DraggingALayerByItsWordsSelectsNoneOfThem) {
    openGround({400, 300});
    for (const auto& [script, name] :
         {std::pair("tap Text", "layerText"), std::pair("tap Speech\ntap @tile2", "bubbleText")}) {
        run(QString("%1\ntap @%2\ntype little lilies, little lilies").arg(script, name));
        // Starts a little off the centre, among the words, and moves along the line as a selecting
        // finger would.
        const QPointF from = screen::areaOf(field(name)).center() - QPointF(20, 10);
        rig().hand().drag({from, from + QPointF(23, 0)});
        // Had the drag selected any letters, this would replace them. Otherwise it only adds a
        // mark, which is taken out before comparing since it may stand anywhere.
        run("type !");
        EXPECT_EQ(QString(field(name).text()).remove('!'), "little lilies, little lilies") << name;
        run("tap Discard");
    }
}

TEST_F(Layers, CaptionsLandWhereTheyWereLaidWhateverTheZoom) {
    openGround();
    run("tap Meme Maker\ntap Bottom Border\ntap @topText\ntype TOP\ntap @bottomText");
    // Both captions are expected to start at the same size, so this one serves to check the top
    // caption too.
    const int startingSize = field("bottomText").format().size;
    run("type " + QString("A LONG CAPTION ").repeated(7));
    EXPECT_EQ(field("topText").format().size, startingSize);
    EXPECT_LT(field("bottomText").format().size, startingSize / 2);
    // The 105 characters must fit by shrinking to less than half the size, not by filling line
    // after line.
    EXPECT_LE(field("bottomText").numLines(), 2);
    EXPECT_TRUE(pictureArea().contains(screen::areaOf(field("bottomText"))));
    const Ref<Bitmap> shown = shownPicture();

    run("pinch 1.5\ndrag 0.5 0.5 0.4 0.45\ntap Apply");
    const Ref<Bitmap> result = picture();
    expectSamePlace(*shown, *result, PAPER);
    EXPECT_EQ(result->pixel(0, 959), INK);
    EXPECT_EQ(result->pixel(0, 0), GROUND);
    // The border lies at the bottom, so black above the topmost white can only come from a dark
    // rim around the letters of TOP.
    EXPECT_LT(Patch(*result, INK).bounds.top(), Patch(*result, PAPER).bounds.top());
}

TEST_F(Layers, ABubbleFitsItsWordsAndTurnsWithThem) {
    openGround();
    run("tap Speech\ntap @tile1\nexpect ...\ntap @bubbleText\ntap @bubbleText\ntype Congratulations");
    TextField& words = field("bubbleText");
    EXPECT_EQ(words.text(), "Congratulations");
    EXPECT_EQ(words.numLines(), 1);

    const QString family = QString::fromUtf8("👩‍👩‍👧");
    words.selectAll();
    words.type(" " + QString("ab ").repeated(46) + family.repeated(3));
    // The 139 characters and one family are kept. The other two go whole: the family is several
    // joined characters, and a cut inside it would leave a different sign.
    EXPECT_EQ(words.text(), " " + QString("ab ").repeated(46) + family);

    dragBy(box()->uiContainer().rotateButton(), {-150, -150});
    // Turning the bubble ends the typing, and the leading space is gone by then.
    EXPECT_TRUE(words.text().startsWith("ab"));
    const Ref<Node> shim = box()->find(assets::Stickers::SHIM);
    // Both rectangles are in the shim's units, so the rotation plays no part; one unit is allowed
    // for rounding.
    EXPECT_TRUE(shim->bounds().adjusted(-1, -1, 1, 1).contains(words.boundsIn(*shim)));

    const Ref<Bitmap> shown = shownPicture();
    run("tap Apply");
    expectSamePlace(*shown, *picture(), PAPER);
    EXPECT_GT(Patch(*picture(), INK).count, 1000);
}

TEST_F(Layers, OddTextsAndPicturesAreHarmless) {
    const QString page = QString::fromUtf8("Zażółć مرحبا 你好 🎉\n").repeated(300);
    for (const QSize size : {QSize(1, 1), QSize(5000, 1), QSize(1, 5000)}) {
        openGround(size);
        // Read after opening and used as the measure, so that the test holds whatever size the
        // picture was opened at.
        const QSize opened = picture()->size();
        for (const auto& [script, name] :
             {std::pair("tap Text", "layerText"), std::pair("tap Meme Maker", "topText"),
              std::pair("tap Speech\ntap @tile2", "bubbleText")}) {
            run(script);
            // Typed straight into the field, because the page has line breaks and a line break in
            // a script starts a new command.
            field(name).type(page);
            run("wait 200\ntap Apply\nabsent Discard");
            EXPECT_EQ(picture()->size(), opened);
        }
    }
}

TEST_F(Layers, NothingTypedOrALayerOffThePictureChangesNoPixel) {
    openGround({300, 600});
    const QImage before = picture()->image();
    run("tap Text\ntap Apply\ntap Meme Maker\ntap Apply");
    place("Stickers", flag());
    // Far enough to the left that no part of the layer is over the narrow picture.
    dragBy(box()->image(), {-520, 0});
    run("tap Apply");
    EXPECT_EQ(picture()->image(), before);
}

TEST_F(Layers, EveryWayOutGivesThePictureViewBack) {
    openGround({400, 300});
    // The ways out are Back, a resize of the stage, Discard, and a Back that comes only 100 after
    // the editor was asked for.
    for (const char* script : {"tap Text\ntap @layerText\ntype left over\nback",
                               "tap Meme Maker\ntap @topText\ntype left over\nresize 1200 800",
                               "tap Speech\ntap @tile1\ntap @bubbleText\ntype left over\ntap Discard",
                               "pace 100\ntap Meme Maker\npace 1300\nback"}) {
        SCOPED_TRACE(script);
        run(script);
        run("absent left over");
        EXPECT_FALSE(box());
        EXPECT_FALSE(Stage::current().focus());
        // Measured anew after each way out, as one of them changes the size of the stage. The
        // pinch and drag then have to reach the picture view, which a leftover layer or editor
        // would prevent.
        const QRectF fitted = pictureArea();
        run("pinch 0.8\ndrag 0.5 0.5 0.7 0.5");
        EXPECT_LT(pictureArea().width(), fitted.width() * 0.9);
        EXPECT_GT(pictureArea().center().x(), fitted.center().x() + 20);
    }
    EXPECT_EQ(Patch(*picture(), GROUND, 0).count, 400 * 300);
}

TEST_F(Layers, ARemovalIsConfirmedFirst) {
    openGround({400, 300});
    place("Stickers", flag());
    box()->uiContainer().deleteButton().setVisible(true);
    run("tap @deleteButton\nexpect Remove Layer?\ntap Cancel");
    ASSERT_TRUE(box());
    // Brings back the handles, which may have faded while the dialog was open, so that the button
    // can be tapped.
    rig().hand().tap(screen::areaOf(box()->image()).center());
    run("wait 200\ntap @deleteButton\ntap Ok");
    EXPECT_FALSE(box());
    run("tap Apply");
    EXPECT_EQ(Patch(*picture(), GROUND, 0).count, 400 * 300);
}

TEST_F(Layers, EveryCategoryOffersItsSheetAndAPickBecomesALayer) {
    using namespace assets::Stickers;
    struct Category {
        const char* label;
        assets::Sheet sheet;
        std::size_t columns;
    };
    const auto check = [this](const Category& category) {
        SCOPED_TRACE(category.label);
        run(QString("tap ") + category.label);
        const auto dialog = std::dynamic_pointer_cast<TileDialog>(DialogManager::currentDialog());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(std::ssize(dialog->tileList()), category.sheet.paths().size());
        const double firstRow = dialog->tileList().front()->y();
        // For five columns, the tile at index 4 is still in the first row and the one at index 5
        // is lower. Together the two checks fix the number, and they need a sheet with more tiles
        // than columns.
        EXPECT_EQ(dialog->tileList()[category.columns - 1]->y(), firstRow);
        EXPECT_GT(dialog->tileList()[category.columns]->y(), firstRow);
        run("tap Cancel\nabsent Discard");
    };

    openGround({400, 300});
    check({"Pointers", AllPointers, 5});
    check({"Attention", AllAttention, 3});
    // Opens the list of categories. Cancelling a sheet returns to this list, so the next label can
    // be tapped at once.
    run("tap Stickers");
    for (const Category& category :
         {Category{"pixel", AllPixel, 3}, Category{"rage faces", AllMemes, 3}, Category{"eyes", AllEyes, 3},
          Category{"mouths", AllMouths, 3}, Category{"hair", AllHair, 4},
          Category{"moustaches", AllMoustaches, 4}, Category{"hats", AllHats, 4},
          Category{"love", AllLove, 4}, Category{"holidays", AllHolidays, 4}})
        check(category);

    run("tap hats\nback\nabsent Cancel\ntap hats\ntap @tile6");
    EXPECT_EQ(std::max(box()->imageSize().width(), box()->imageSize().height()), 2024);
    run("tap Apply\ntap @backButton\nexpect Meme Maker");
    // Of the 120,000 pixels, more than 2000 must have changed, which shows that the picked hat was
    // really drawn.
    EXPECT_LT(Patch(*picture(), GROUND, 0).count, 400 * 300 - 2000);
}

}
}
