/*
 * Drives small display classes through the KitTest fixture and checks what they show. Pieces whose
 * place on the stage matters are added to root(), the others are made on their own. Timed pieces
 * move on through wait, while sprite sheets are stepped directly and so need no clock.
 */
#include "lib/KitTest.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/display/AnimatedDiv.h"
#include "lib/display/CachedSprite.h"
#include "lib/display/ClickAnimation.h"
#include "lib/display/Spinner.h"
#include "lib/utils/SpriteUtils.h"

namespace brimlux::test {
namespace {

using DisplayPiecesTest = KitTest;

TEST_F(DisplayPiecesTest, EveryRippleLastsTwentyNineSteps) {
    for (int ripple = 0; ripple < 2; ++ripple) {
        const auto animation = make<ClickAnimation>(true);
        int steps = 0;
        // The bound of 100 makes a ripple that keeps playing fail the count below instead of
        // hanging the test.
        for (; animation->spriteSheet().isPlaying() && steps < 100; ++steps)
            animation->spriteSheet().step();
        EXPECT_EQ(steps, 29);
    }
}

TEST_F(DisplayPiecesTest, ALabelledRunLoopsOverCellsCutRowByRow) {
    const auto picture = Bitmap::create({7, 4}, Alpha::Opaque);
    // Each cell's colour is its own number. Three cells fit across the 7 columns and the last
    // column is left over; cell 4 lies at x 2, y 2.
    for (int cell = 0; cell < 6; ++cell)
        picture->fillRect({cell % 3 * 2, cell / 3 * 2, 2, 2}, opaque(cell));
    const auto sheet =
        SpriteSheet::cut(*picture, R"({"frames": {"width": 2, "height": 2}, "animations": {"run": [2, 5]}})");
    const auto clip = make<SpriteSheetClip>(*sheet);
    EXPECT_EQ(clip->numFrames(), 6);

    clip->playFrom("missing");
    EXPECT_FALSE(clip->isPlaying());
    clip->playFrom("run", true);
    // The end of the range is exclusive: [2, 5] plays 2, 3 and 4, then starts again at 2.
    for (const Rgb cell : {2, 3, 4, 2, 3}) {
        clip->step();
        EXPECT_EQ(clip->bitmapData()->pixel(1, 1), opaque(cell));
    }
    EXPECT_FALSE(SpriteSheet::cut(*picture, "not JSON"));
}

TEST_F(DisplayPiecesTest, RasterisedArtIsWholeWhereverItsOriginLies) {
    const auto art = make<Container>();
    art->add<BitmapNode>(SharedBitmaps::gold())->setGeometry(-10, -5, 20, 10);
    const auto drawn = SpriteUtils::draw(*art, 2);
    EXPECT_EQ(drawn->size(), QSize(40, 20));
    EXPECT_EQ(drawn->pixel(0, 0), 0xFFE6A93FU);

    EXPECT_EQ(root().add<CachedSprite>(art, 3)->bounds(), QRectF(0, 0, 22, 12));
    EXPECT_EQ(shownAt({2, 2}), 0xE6A93FU);
    EXPECT_EQ(make<CachedSprite>(make<Container>())->numChildren(), 0);
}

TEST_F(DisplayPiecesTest, ABottomAlignedBarGrowsUpward) {
    const auto bar = make<AnimatedDiv>(SharedBitmaps::gold(), 1, true);
    bar->setSize(100, 40);
    wait(175ms);
    EXPECT_NEAR(bar->bounds().height(), 30, 2);
    wait(200ms);
    // The bottom edge stays at 1, so a height of 40 puts the top at 1 - 40 = -39.
    EXPECT_EQ(bar->bounds(), QRectF(0, -39, 100, 40));
}

TEST_F(DisplayPiecesTest, SpinnerTurnsOnlyOnTheStage) {
    const auto spinner = root().add<Spinner>();
    wait(160ms);
    spinner->removeFromParent();
    wait(160ms);
    EXPECT_EQ(spinner->rotation(), 90);
    EXPECT_TRUE(isIdle());
}

}

}
