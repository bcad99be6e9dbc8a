/*
 * Drives the display tree through a live runtime and its current stage, and checks the pixels,
 * repainted regions, hit tests and text layout that come out. The fixture gives each test a stage
 * of 100 by 100. Tests that look at the screen build a small tree, change it and render again,
 * since the screen holds only what the last render drew. The tests of text, drawings and clips
 * mostly measure nodes that are not on the stage, or draw them straight into a bitmap.
 */
#include "platform/core/Runtime.h"
#include "platform/display/ArtClip.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/Rendering.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/text/TextField.h"
#include "platform/storage/Files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace brimlux {
namespace {

const QString SENTENCE_OF_WORDS = "The quick brown fox jumps over the lazy dog and off into the wood";

// Compares byte by byte, so the result is the worst error of a single channel. As many bytes are
// read from `other` as `one` has, so both must have the same size and format.
int largestDifference(const Bitmap& one, const Bitmap& other) {
    const uchar* left = one.image().constBits();
    return std::transform_reduce(
        left, left + one.image().sizeInBytes(), other.image().constBits(), 0,
        [](int a, int b) { return std::max(a, b); }, [](int a, int b) { return std::abs(a - b); });
}

class DisplayTest : public testing::Test {
protected:
    DisplayTest() { stage.resize({100, 100}); }

    // The bitmap is a single pixel that the geometry stretches over the area, so filling that one
    // pixel later recolours the whole block.
    static Ref<BitmapNode> addBlock(Container& parent, QRectF area, Rgb color) {
        auto block = parent.add<BitmapNode>(Bitmap::create({1, 1}, Alpha::Opaque, color));
        block->setGeometry(area.x(), area.y(), area.width(), area.height());
        return block;
    }

    // Renders first, which uses up the pending changes: a test that wants the repainted region
    // must call `render()` itself before it asks for a pixel.
    Rgb shownAt(int x, int y) {
        stage.render();
        return rgbOf(stage.screen().pixel(x, y));
    }

    // Must stay declared before `stage`: members are initialised in this order, so the runtime
    // exists by the time `Stage::current()` is called.
    Runtime runtime;
    Stage& stage = Stage::current();
};

TEST_F(DisplayTest, RepaintsOnlyWhatChangedAndNothingAtRest) {
    const auto block = addBlock(stage, {10, 10, 10, 10}, 0xFF0000);
    stage.render();
    // The block is at 10 already, so setting the same value must not count as a change.
    block->setX(10);
    EXPECT_TRUE(stage.render().isEmpty());

    // The change is made to the bitmap, not to the node, and must still reach the screen through
    // the node that shows it.
    block->bitmapData()->fill(opaque(0x00FF00));
    // Allows a margin of 5 around the block. An empty region fails as well, because a `QRect` does
    // not contain a null one.
    EXPECT_TRUE(QRect(5, 5, 20, 20).contains(stage.render().boundingRect()));
    EXPECT_EQ(shownAt(15, 15), 0x00FF00U);
}

TEST_F(DisplayTest, SkipsOnlyWhatIsWhollyHidden) {
    struct Backdrop : BitmapNode {
        using BitmapNode::BitmapNode;
        // Records the call and then paints as usual. The flag is mutable because painting is
        // const.
        void paint(QPainter& painter) const override {
            wasPainted = true;
            BitmapNode::paint(painter);
        }
        mutable bool wasPainted = false;
    };
    const auto backdrop = stage.add<Backdrop>(Bitmap::create({100, 100}, Alpha::Opaque, 0xFF0000));

    using Change = std::function<void(Container & group, BitmapNode & cover)>;
    // Puts a blue cover over the red backdrop, applies one change and tells whether the backdrop
    // was painted in the render that follows. The flag is cleared just before that render, so
    // earlier painting does not count.
    const auto showsThrough = [&](const Change& change) {
        const auto group = stage.add<Container>();
        change(*group, *addBlock(*group, {0, 0, 100, 100}, 0x0000FF));
        backdrop->bitmapData()->fill(opaque(0xFF0000));
        backdrop->wasPainted = false;
        // The last corner is where a small gap shows: a clip of height 99 leaves out row 99, and a
        // cover moved by -0.6 ends at 99.4, inside the last column.
        const Rgb corner = shownAt(99, 99);
        // Each call builds a group of its own, so this one has to go, or it would lie under the
        // next and hide the backdrop there.
        group->removeFromParent();
        // The stage's own white would bring green with it.
        EXPECT_EQ(greenOf(corner), 0);
        return backdrop->wasPainted;
    };
    // The control: an unchanged opaque cover hides everything, so the backdrop must be skipped.
    EXPECT_FALSE(showsThrough([](auto&, auto&) {}));
    for (const Change& change : std::initializer_list<Change>{
             [](auto&group, auto&) { group.setAlpha(0.5); },
             [](auto&group, auto&) { group.setClipRect(QRectF(0, 0, 100, 99)); },
             [](auto&group, auto&) { group.setRotation(5); },
             [](auto&group, auto&) { group.setBlendMode(BlendMode::Add); },
             [](auto&, auto&cover) { cover.setX(-0.6); }, [](auto&, auto&cover) { cover.setVisible(false); },
             [](auto&, auto&cover) {
                 cover.setBitmapData(Bitmap::create({1, 1}));
             }})
        EXPECT_TRUE(showsThrough(change));
}

// Makes random changes to a small tree and checks that the screen, repainted in parts, matches the
// same tree painted whole.
TEST_F(DisplayTest, PiecemealRepaintsAddUpToAWholeOne) {
    std::vector<Ref<Container>> groups{stage.add<Container>(), stage.add<Container>()};
    // The third group lies inside the first, so changes to a parent also have to reach nested
    // content.
    groups.push_back(groups[0]->add<Container>());
    const auto picture = Bitmap::create({20, 20}, Alpha::Opaque, 0x123456);
    const auto text = groups[1]->add<TextField>();
    // These two and a block for each of the three groups make five leaves, the range of
    // `random.below(5)` further down.
    std::vector<Ref<Node>> leaves{text, groups[2]->add<BitmapNode>(picture)};
    for (const auto& group : groups)
        leaves.push_back(addBlock(*group, {5, 5, 30, 20}, 0x3060C0 << leaves.size() & WHITE));

    // The fixed seed makes every run take the same steps, so a failure at a given step can be
    // repeated.
    Random random(7);
    for (int step = 0; step < 1000; ++step) {
        const Ref<Node> leaf = leaves[random.below(5)];
        const Ref<Container> group = groups[random.below(3)];
        Node& node = random.below(2) ? *leaf : *group;
        // True two times in three, so nodes tend to return to being visible, untinted and opaque
        // instead of fading out for good.
        const bool coin = random.below(3) > 0;
        // Only the chosen change runs, and only it draws further random numbers. The number of
        // entries must match the `random.below(9)` that picks one. A leaf that is removed stays
        // alive in `leaves` and can be added to a group again later.
        const std::vector<std::function<void()>> changes{
            [&] { node.setPosition(random.below(40), random.below(40)); },
            [&] { node.setVisible(coin); },
            [&] { node.setAlpha(coin ? 1 : 0.5 * random.below(2)); },
            [&] { node.setTint(coin ? std::nullopt : std::optional<Rgb>(0xC04000)); },
            [&] { node.setCached(coin); },
            [&] { group->setClipRect(coin ? std::nullopt : std::optional(QRectF(0, 0, 25, 25))); },
            [&] { coin ? group->addChild(leaf) : leaf->removeFromParent(); },
            [&] { text->setText(QString::number(step)); },
            [&] {
                // The left edge is at most 14, so the 5 pixels end within the picture's 20.
                picture->fillRect({random.below(15), 0, 5, 5}, static_cast<Argb>(random.nextBits()));
            },
        };
        changes[random.below(9)]();
        // Two steps in three go on without rendering, so several changes often pile up before one
        // repaint.
        if (random.below(3) > 0)
            continue;
        stage.render();
        // A copy is needed because the next render draws over the same screen. Setting the stage's
        // colour is what calls for the whole repaint to compare with.
        const auto piecemeal = stage.screen().clone();
        stage.setColor(WHITE);
        stage.render();
        // Drawing through a cache rounds once more than drawing directly.
        ASSERT_LE(largestDifference(*piecemeal, stage.screen()), 2) << "at step " << step;
    }
}

TEST_F(DisplayTest, BlendsTintsAndMasks) {
    addBlock(stage, {0, 0, 100, 100}, 0x804020);
    const auto group = stage.add<Container>();
    const auto top = addBlock(*group, {0, 0, 100, 100}, 0x202020);
    group->setCached(true);
    EXPECT_EQ(shownAt(50, 50), 0x202020U);

    group->setBlendMode(BlendMode::Subtract);
    // Subtracts channel by channel: 80-20, 40-20 and 20-20 in hexadecimal give 60, 20 and 00.
    EXPECT_EQ(shownAt(50, 50), 0x602000U);
    // The tint takes the place of the block's colour, so 0x804020 less 0x100000 is 0x704020. The
    // group is cached, so a change to its child must also renew the cache.
    top->setTint(0x100000);
    EXPECT_EQ(shownAt(50, 50), 0x704020U);

    const auto disc = make<Shape>();
    disc->graphics().beginFill(SolidFill{});
    disc->graphics().drawCircle({50, 50}, 20);
    group->setMask(disc);
    // From (50, 50) to (33, 33) is 17 each way, about 24 in all and beyond the radius of 20, so
    // the mask hides the group there from the eye and from the hit test.
    EXPECT_EQ(shownAt(33, 33), 0x804020U);
    EXPECT_NE(stage.hitTest({33, 33}), top.get());
    // Moves the disc's centre onto the tested point, which must bring back both the colour and the
    // hit.
    disc->setPosition(-17, -17);
    EXPECT_EQ(shownAt(33, 33), 0x704020U);
    EXPECT_EQ(stage.hitTest({33, 33}), top.get());
}

TEST_F(DisplayTest, CopiesOfADrawingGoTheirOwnWays) {
    Graphics drawing;
    drawing.lineStyle(LineStyle{.width = 4});
    drawing.lineTo({10, 0});
    const Graphics snapshot = drawing;
    drawing.lineTo({10, 10});
    EXPECT_TRUE(drawing.contains({10, 8}));

    // Going back to the snapshot also brings back the pen at (10, 0), so the next line runs to (0,
    // 10) through (5, 5) and stays clear of (10, 8).
    drawing = snapshot;
    drawing.lineTo({0, 10});
    EXPECT_FALSE(drawing.contains({10, 8}));
    EXPECT_TRUE(drawing.contains({5, 5}));
    // A line from 0 to 10, widened by half its width of 4 on each side, spans -2 to 12 across and
    // -2 to 2 down. The later lines of `drawing` must not show up here.
    EXPECT_EQ(snapshot.bounds(), QRectF(-2, -2, 14, 4));
}

TEST_F(DisplayTest, EmojiShrinkToNothingWithoutComplaint) {
    const auto canvas = Bitmap::create({20, 20});
    // Capturing starts before any field is made, so that warnings printed during layout are caught
    // as well as those from drawing.
    testing::internal::CaptureStderr();
    // Dividing by the font size makes each emoji come out at `pixels` high whatever its size: at
    // size 100, 0.01 pixels is a scale of 0.0001.
    for (const int size : {1, 12, 100}) {
        const auto field = make<TextField>(TextFormat{.size = size});
        field->setText(QString::fromUtf8("🎉"));
        for (const double pixels : {0.01, 0.3, 0.7, 1.0, 1.5, 4.0})
            drawNode(*canvas, *field, QTransform::fromScale(pixels / size, pixels / size));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// "Brimlux-5D…" has no break by the usual rules, since a digit follows the hyphen.
TEST_F(DisplayTest, ShownTextWrapsAPathOnlyAfterItsSeparatorsAndHyphens) {
    // Lays the text out without wrapping, so `textWidth()` is its natural width on one line.
    const auto fieldOf = [](const QString& text) {
        const auto field = make<TextField>(TextFormat{.size = 20});
        field->setAutoSize(true);
        field->setText(text);
        return field;
    };
    const QString name = "5D0A1B2C3D.jpg";
    double widest = 0;
    for (const char* part : {"~/Documents/", "Brimlux/", "Brimlux-", "5D0A1B2C3D.jpg"})
        widest = std::max(widest, fieldOf(part)->textWidth());

    const auto path = fieldOf("~/Documents/Brimlux/Brimlux-" + name);
    path->setWordWrap(true);
    // Just wide enough for the widest part. Were a part not allowed to break from the next, the
    // two together would not fit.
    path->setWidth(std::ceil(widest) + 1);
    EXPECT_GT(path->numLines(), 2);
    EXPECT_LE(path->textWidth(), path->width());
    const int wholeParts = path->numLines();
    // Too narrow for the name, which breaks inside itself rather than being drawn smaller.
    path->setWidth(std::floor(fieldOf(name)->textWidth()) - 4);
    EXPECT_GT(path->numLines(), wholeParts);
    EXPECT_LE(path->textWidth(), path->width());
    // Equal heights show that the text was wrapped and not scaled down.
    EXPECT_EQ(path->shownTextRect().height(), path->textHeight());
}

// What is typed must be drawn, once the field is no longer edited, in the lines in which it was typed.
TEST_F(DisplayTest, TypedTextKeepsItsLinesWhenItIsNoLongerEdited) {
    // Forty letters with no place to break, which leaves 6 of the field's 240 units for each at a
    // font size of 30.
    const QString word = QString("Supercalifragilistic").repeated(2);
    for (const QString& text : {word, SENTENCE_OF_WORDS, "A long word: " + word + " in a sentence",
                                "www.example.com/photos/" + word + "/2026-12-30"}) {
        SCOPED_TRACE(text.toStdString());
        const auto field = make<TextField>(TextFormat{.size = 30});
        field->setWordWrap(true);
        field->setAutoSize(true);
        field->setWidth(240);
        field->setInput(TextInput{.isMultiline = true});
        field->setText(text);
        // Kept aside because ending the input may lay the text out anew.
        std::vector<QRectF> typed;
        for (int index = 0; index < field->numLines(); ++index)
            typed.push_back(field->lineRect(index));
        const QRectF shownWhileTyped = field->shownTextRect();

        field->setInput({});
        // Stops the test on a different count, since the loop below would otherwise index past the
        // end of `typed`.
        ASSERT_EQ(field->numLines(), static_cast<int>(typed.size()));
        for (int index = 0; index < field->numLines(); ++index)
            EXPECT_EQ(field->lineRect(index), typed[index]) << index;
        EXPECT_EQ(field->shownTextRect(), shownWhileTyped);
        EXPECT_LE(shownWhileTyped.width(), field->width());
    }
}

// The marks that let a path break after its separators are no letters: the caret and a selection skip them.
TEST_F(DisplayTest, TheCaretAndTheSelectionKeepToTheTypedLettersOfAPath) {
    const auto ruler = make<TextField>(TextFormat{.size = 20});
    // One letter shorter than what is typed below, so the field has room for eight characters and
    // the ninth forces a break after the slash.
    ruler->setText("aaaa/bbb");
    const auto field = stage.add<TextField>(TextFormat{.size = 20});
    field->setWordWrap(true);
    field->setWidth(std::ceil(ruler->textWidth()) + 1);
    field->setInput(TextInput{.isMultiline = true});
    Stage::current().setFocus(field);
    field->type("aaaa/bbbb");
    ASSERT_EQ(field->numLines(), 2);

    // Home goes to the start of the second line, which in the text is index 5, right after the
    // slash.
    field->press({Qt::Key_Home});
    field->type("X");
    EXPECT_EQ(field->text(), "aaaa/Xbbbb");
    field->press({Qt::Key_End});
    // Selects the second line back from its end, "Xbbbb", which the next typed letter replaces.
    field->press({Qt::Key_Home, Qt::ShiftModifier});
    field->type("Y");
    EXPECT_EQ(field->text(), "aaaa/Y");
}

// A label that is too long for its line shrinks, but no smaller than the smallest size, and then wraps.
TEST_F(DisplayTest, ALineShrinksToTheSmallestSizeAndThenWraps) {
    const auto label = make<TextField>(TextFormat{.size = 20});
    label->setSmallestSize(10);
    label->setText("Brimlux-0A1B2C3D4E5F60718293A4B5C6D7E8F9.jpg");
    // Wide enough to leave the label unshrunk, so that the two measures below are its natural
    // ones.
    label->setWidth(1000);
    const double natural = label->textWidth();
    const double lineHeight = label->textHeight();

    // The smallest size is half the font size, so the scale stops at 0.5. A quarter of the width
    // would need size 5, so the label stays at 10 and wraps.
    const struct {
        double width;
        bool wraps;
        double scale;
    } cases[] = {{natural + 1, false, 1},
                 {natural * 0.75, false, 0.75},
                 {natural * 0.5, false, 0.5},
                 {natural * 0.25, true, 0.5}};
    for (const auto& [width, wraps, scale] : cases) {
        SCOPED_TRACE(width);
        label->setWidth(width);
        EXPECT_EQ(label->numLines() > 1, wraps);
        const QRectF shown = label->shownTextRect();
        EXPECT_NEAR(shown.height(), label->numLines() * lineHeight * scale, 0.01);
        EXPECT_LE(shown.width(), width + 0.01);
    }
}

TEST_F(DisplayTest, AClipHasItsPartsFramesAndTexts) {
    const QTemporaryDir folder;
    ASSERT_TRUE(replaceFile(folder.filePath("clip.svg"), R"svg(
        <svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50" fill="#00f">
          <rect width="10" height="10"/>
          <g id="bg" transform="translate(20 10)">
            <g data-frame="black"><rect width="30" height="20" fill="#000"/></g>
            <g data-frame="red"><rect width="30" height="20" fill="#f00"/></g>
          </g>
          <rect id="shim" x="60" y="5" width="30" height="15" fill="none"/>
          <text id="label" x="60" y="45" font-size="12" data-box="60 30 40 20">Hi</text>
        </svg>)svg"));
    const auto clip = ArtClip::load(folder.filePath("clip.svg"));

    EXPECT_EQ(clip->bounds(), QRectF(0, 0, 100, 50));
    EXPECT_EQ(clip->part("shim")->boundsIn(*clip), QRectF(60, 5, 30, 15));
    EXPECT_EQ(clip->part("bg")->position(), QPointF(20, 10));
    EXPECT_EQ(clip->part<TextField>("label")->text(), "Hi");
    // The raster is twice the clip's size, so (70, 40) is (35, 20) in the clip, inside the frames
    // at 20 to 50 by 10 to 30. The first frame shows until another is chosen.
    EXPECT_EQ(rasterize(*clip, {200, 100})->pixel(70, 40), opaque(BLACK));

    clip->part<ArtClip>("bg")->showFrame("red");
    const auto picture = rasterize(*clip, {200, 100});
    EXPECT_EQ(picture->pixel(70, 40), opaque(0xFF0000));
    // This rectangle has no fill of its own and takes the blue of the root element.
    EXPECT_EQ(picture->pixel(10, 10), opaque(0x0000FF));
    // Falls at (75, 10), inside the shim, which has bounds but paints nothing.
    EXPECT_EQ(picture->pixel(150, 20), TRANSPARENT);
}

}
}
