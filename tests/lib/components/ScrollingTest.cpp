#include "lib/KitTest.h"
#include "lib/ShownLabels.h"
#include "lib/components/OptionsMenu.h"
#include "lib/components/scrolling/ScrollEnds.h"
#include "lib/utils/SpriteUtils.h"

namespace brimlux::test {
namespace {

class ScrollerTest : public KitTest {
protected:
    ScrollerTest() { scroller->setSize(500, 100); }

    Ref<Node> content = SpriteUtils::getUnderlay(BLACK, 1, 2000, 100);
    Ref<MaskedTouchScroller> scroller = root().add<MaskedTouchScroller>(content, false, true);
};

TEST_F(ScrollerTest, ResistsBeyondItsBoundsAndSlidesBack) {
    press({100, 50});
    for (const auto& [finger, expected] : {std::pair{120, 20}, {130, 23}, {133, 23}, {128, 18}}) {
        moveTo(QPointF(finger, 80));
        EXPECT_EQ(content->position(), QPointF(expected, 0));
    }
    release();
    EXPECT_TRUE(scroller->isScrolling());
    wait(400ms);
    EXPECT_EQ(content->x(), 0);
    EXPECT_FALSE(scroller->isScrolling());
}

TEST_F(ScrollerTest, GlidesOnlyAfterAFlick) {
    struct Case {
        double move;
        Duration pause;
        double rest;
    };
    // Moves of 30 x 0.96^n while they are at least 1 add up to 726.
    for (const Case& each : {Case{30, 50ms, -30}, Case{30, 10ms, -756}, Case{300, 10ms, -1500}}) {
        content->setX(0);
        press({400, 50});
        moveTo({400 - each.move, 50});
        wait(each.pause + 1us);
        release();
        wait(3s);
        EXPECT_EQ(content->x(), each.rest);
        EXPECT_TRUE(isIdle());
    }
}

TEST_F(ScrollerTest, FollowsASlowFinger) {
    press({400, 50});
    for (double x = 390; x >= 380; x -= 0.5)
        moveTo({x, 50});
    EXPECT_EQ(content->x(), -20);
}

TEST_F(ScrollerTest, TheWheelMovesARowANotchWithinTheBoundsAndEndsAGlide) {
    scroller->setRowPitch(200);
    int drags = 0;
    scroller->scrollMove.connect(*this, [&] { ++drags; });
    struct Case {
        QPointF notches;
        QPointF pixels;
        double x;
    };
    // A strip that scrolls only sideways takes the usual turn toward the user as a move to the right.
    for (const Case& each : {Case{{0, -1}, {}, -200}, Case{{0, -3}, {}, -800}, Case{{}, {-0.6, 0}, -800},
                             Case{{}, {-0.6, 0}, -801}, Case{{-20, 0}, {}, -1500}, Case{{0, 0.5}, {}, -1400},
                             Case{{0, 9}, {}, 0}}) {
        wheel({100, 50}, each.notches, each.pixels);
        EXPECT_EQ(content->x(), each.x) << each.notches.y();
    }
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(drags, 0);

    press({400, 50});
    moveTo({370, 50});
    wait(10ms);
    release();
    wheel({100, 50}, {0, -1});
    wait(3s);
    EXPECT_EQ(content->x(), -230);
}

// Seven tiles of 100 in rows of three, seen through a window two rows high; a strip of two tiles in a window
// of five, without the mask. The last row and the strip's end are empty.
TEST_F(KitTest, TheWholeWindowOfAScrollerTakesTheWheelAndTheFingerWhereTheContentLeavesItEmpty) {
    const auto grid = make<Container>();
    for (int index = 0; index < 7; ++index) {
        const auto tile = SpriteUtils::getUnderlay(BLACK, 1, 100, 100);
        tile->setPosition(index % 3 * 100, index / 3 * 100);
        grid->addChild(tile);
    }
    const auto column = root().add<MaskedTouchScroller>(grid, true, false);
    column->setSize(300, 200);
    column->setRowPitch(100);
    const auto tiles = SpriteUtils::getUnderlay(BLACK, 1, 200, 100);
    const auto strip = root().add<MaskedTouchScroller>(tiles, false, true, false);
    strip->setGeometry(0, 300, 500, 100);
    int zooms = 0;
    stage().on(GestureEvent::ZOOM, *this, [&] { ++zooms; });

    grid->setY(-100);
    wheel({250, 150}, {0, 1});
    EXPECT_EQ(grid->y(), 0);
    wheel({250, 150}, {0, -1});
    EXPECT_EQ(grid->y(), -100);
    press({250, 150});
    moveTo({250, 180});
    EXPECT_EQ(grid->y(), -70);
    release();

    wheel({400, 350}, {0, -1});
    EXPECT_EQ(tiles->x(), 0);
    EXPECT_EQ(zooms, 0);
}

// A strip of tiles that holds more than it shows ends across a tile, whose width gives as little as it may.
TEST(StripEnd, TheTilesGiveTheLeastWidthThatEndsTheStripAcrossOne) {
    constexpr EndingShare HALF_OR_SO{0.4, 0.6};
    const auto endsAcrossOne = [](int count, double width, double strip) {
        const double shown = strip / width;
        const double cut = shown - std::floor(shown);
        return count * width <= strip || (shown >= 1 && cut >= 0.4 && cut <= 0.6);
    };
    struct Case {
        int count;
        double width;
        double strip;
        double expected;
        double largest = std::numeric_limits<double>::infinity();
    };
    // Narrower, wider, unchanged, narrowed to show them all, and narrowed where wider is nearer but too wide.
    for (const Case& each : {Case{13, 240, 720, 211},
                             {6, 288, 595, 247},
                             {13, 184, 800, 181},
                             {4, 320, 900, 347},
                             {13, 200, 900, 200},
                             {2, 300, 595, 297},
                             {3, 210, 595, 198},
                             {47, 100, 870, 92, 100}}) {
        SCOPED_TRACE(testing::Message() << each.count << " tiles of " << each.width << " in " << each.strip);
        const double width = revealingPitch(each.count, each.width, each.strip, HALF_OR_SO, each.largest);
        EXPECT_EQ(width, each.expected);
        EXPECT_TRUE(endsAcrossOne(each.count, width, each.strip));
        for (double other = 1; other <= each.largest && other < 2 * each.width; ++other) {
            if (std::abs(other - each.width) < std::abs(width - each.width)) {
                EXPECT_FALSE(endsAcrossOne(each.count, other, each.strip)) << other;
            }
        }
    }
    // Small tiles at whole pixels may have to narrow far for a cut that fits; at rounded positions, barely.
    EXPECT_EQ(revealingPitch(47, 35, 308, HALF_OR_SO, 35), 27);
    EXPECT_DOUBLE_EQ(revealingPitch(47, 35, 308, HALF_OR_SO, 35, PitchGrain::Any), 308 / 9.4);
}

class OptionsMenuTest : public KitTest {
protected:
    OptionsMenuTest() {
        startRun({720, 1280}, {"Android", "", 261});
        menu = root().add<OptionsMenu>(QString("a b c d e f g h i j").split(' '));
        menu->setSize(300, 500);
    }

    Ref<OptionsMenu> menu;
};

TEST_F(OptionsMenuTest, KeepsTheSelectedRowInSecondPlace) {
    ASSERT_EQ(DeviceUtils::hitSize(), 100);
    for (const auto& [index, y] : {std::pair{4, -300}, {9, -502}, {0, 0}, {-1, 0}, {10, 0}}) {
        menu->setSelectedIndex(index);
        EXPECT_EQ(menu->container().y(), y) << index;
        menu->setWidth(280);
        EXPECT_EQ(menu->container().y(), y) << index;
    }
}

TEST_F(OptionsMenuTest, RowsAreAFingerHighWhateverTheRoom) {
    for (const int room : {300, 900, 2000}) {
        menu->setHeight(room);
        EXPECT_EQ(placeOf(*menu->buttonList().back()), QRectF(0, 900, 300, 100)) << room;
    }
}

// Ten rows of 100 pixels: the list ends through a label at the height nearest to its room, shorter or taller
// by a row at most, or shows them all where a row more does; never taller than it may be.
TEST_F(OptionsMenuTest, EndsThroughALabelAtTheNearestHeightEitherWayWithinItsLimit) {
    const auto endsWell = [this](double height) {
        menu->setHeight(height);
        return showsEveryLabelOrEndsThroughOne(*menu);
    };
    const TextField& lastLabel = menu->buttonList().back()->labelText();
    // Within the lines along the top and the bottom.
    const double showsAllFrom = 900 + lastLabel.y() + lastLabel.textHeight() + 2;
    for (const double spare : {0, 30, 1000}) {
        for (int room = 2 * DeviceUtils::hitSize(); room <= 1100; room += 13) {
            SCOPED_TRACE(testing::Message() << "room " << room << ", spare " << spare);
            const double height = menu->revealingHeight(room, room + spare);
            EXPECT_LE(height, room + spare);
            EXPECT_LE(std::abs(height - room), DeviceUtils::hitSize());
            EXPECT_TRUE(endsWell(height));
            if (height >= showsAllFrom)
                continue;
            for (double nearer = std::abs(height - room) - 1; nearer >= 0; --nearer) {
                for (const double other : {room - nearer, room + nearer}) {
                    if (other <= room + spare) {
                        EXPECT_FALSE(endsWell(other)) << "at " << other << " rather than " << height;
                    }
                }
            }
        }
    }
    EXPECT_EQ(menu->revealingHeight(940, 2000), 1002) << "a row more shows them all";
}

TEST_F(OptionsMenuTest, TheWheelMovesARowANotchAndLeavesTheTapsAlone) {
    QStringList heard;
    menu->changed.connect(*this, [&](const ChangeEvent<QString>& choice) { heard << choice.newValue; });
    wheel({100, 250}, {0, -2});
    EXPECT_EQ(menu->container().y(), -200);
    tap({100, 250});
    wheel({100, 250}, {0, -20});
    EXPECT_EQ(menu->container().y(), -502);
    EXPECT_EQ(heard, QStringList{"e"});
}

TEST_F(OptionsMenuTest, ATapChoosesAndADragDoesNot) {
    QStringList heard;
    menu->changed.connect(*this, [&](const ChangeEvent<QString>& choice) { heard << choice.newValue; });
    press({100, 250});
    moveTo({100, 150});
    wait(100ms);
    release();
    tap({100, 250});
    tap({100, 550});
    EXPECT_EQ(heard, QStringList{"d"});
}

}

}
