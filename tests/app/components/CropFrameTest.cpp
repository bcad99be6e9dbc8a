/*
 * Puts a CropFrame through mode changes and drags and checks the rectangle that comes out. A frame
 * is built from the size the picture is shown at and given a mode; where it is dragged, grab comes
 * before dragBy, as the grip decides which edges an offset moves. rect() answers in shown pixels,
 * and rectIn() carries the same cut over to a picture of another size. The last test replaces
 * chosen cases with a long run of random drags.
 */
#include "app/components/crop/CropFrame.h"

#include "app/components/crop/CropModes.h"

#include <gtest/gtest.h>

#include <random>

namespace brimlux::app {
namespace {

constexpr int HANDLE_SIZE = 72;
constexpr CropFrame::Grip TOP_LEFT = Qt::TopEdge | Qt::LeftEdge;
constexpr CropFrame::Grip BOTTOM_RIGHT = Qt::BottomEdge | Qt::RightEdge;

// Free form leaves 35 pixels on every side: 400 - 70 = 330 by 300 - 70 = 230. A preset starts a
// twentieth in from the left and top, with its short side half the picture's: 5 by 7 on 400 by 400
// gives 200 by 280, so a square picture counts as upright.
TEST(CropFrame, APresetRunsTheWayThePictureDoes) {
    const struct {
        QSizeF picture;
        const char* mode;
        QRect expected;
    } cases[]{
        {{400, 300}, CropModes::FREEFORM, {35, 35, 330, 230}},
        {{400, 300}, CropModes::SQUARE, {20, 15, 150, 150}},
        {{400, 300}, CropModes::GOLDEN, {20, 15, 241, 150}},
        {{300, 400}, CropModes::GOLDEN, {15, 20, 150, 241}},
        {{400, 400}, CropModes::FIVE_BY_SEVEN, {20, 20, 200, 280}},
    };
    for (const auto& [picture, mode, expected] : cases) {
        CropFrame frame(picture);
        frame.setCropMode(mode);
        EXPECT_EQ(frame.rect(), expected) << mode;
    }
}

// The least size depends on the grip: 35 for a corner here, 18 for the right edge, the whole
// handle for the top edge. In the last case the height leads: 150 + 105 = 255, which would need
// about 410 columns, so the frame takes all 400.
TEST(CropFrame, ADragStopsAtThePictureAndAtTheLeastSize) {
    const struct {
        const char* mode;
        CropFrame::Grip grip;
        QPointF offset;
        QRect expected;
    } cases[]{
        {CropModes::FREEFORM, CropFrame::BODY, {-10, 900}, {25, 70, 330, 230}},
        {CropModes::FREEFORM, TOP_LEFT, {-900, 10}, {0, 45, 365, 220}},
        {CropModes::FREEFORM, TOP_LEFT, {900, 900}, {330, 230, 35, 35}},
        {CropModes::FREEFORM, BOTTOM_RIGHT, {-900, -900}, {35, 35, 35, 35}},
        {CropModes::FREEFORM, Qt::RightEdge, {900, 50}, {35, 35, 365, 230}},
        {CropModes::FREEFORM, Qt::RightEdge, {-900, 0}, {35, 35, 18, 230}},
        {CropModes::FREEFORM, Qt::TopEdge, {50, 900}, {35, 193, 330, HANDLE_SIZE}},
        {CropModes::FOUR_BY_THREE, BOTTOM_RIGHT, {171, 135}, {20, 15, 379, 285}},
        // The ratio gives way at the width of the picture.
        {CropModes::GOLDEN, BOTTOM_RIGHT, {39, 105}, {0, 15, 400, 255}},
    };
    for (const auto& [mode, grip, offset, expected] : cases) {
        CropFrame frame({400, 300});
        frame.setCropMode(mode);
        frame.grab(grip, HANDLE_SIZE);
        frame.dragBy(offset);
        EXPECT_EQ(frame.rect(), expected) << mode << ' ' << grip.toInt();
    }
}

TEST(CropFrame, FreeFormAndTheCurrentPresetLeaveTheFrameAlone) {
    CropFrame frame({400, 300});
    frame.setCropMode(CropModes::SQUARE);
    frame.grab(CropFrame::BODY, HANDLE_SIZE);
    frame.dragBy({30, 30});
    frame.setCropMode(CropModes::SQUARE);
    frame.setCropMode(CropModes::FREEFORM);
    EXPECT_EQ(frame.rect(), QRect(50, 45, 150, 150));
    // Twice the shown size doubles every number, the position included.
    EXPECT_EQ(frame.rectIn({800, 600}), QRect(100, 90, 300, 300));
}

TEST(CropFrame, NoDragLeavesThePictureOrAnEmptyCut) {
    const std::array modes{CropModes::FREEFORM, CropModes::SQUARE, CropModes::GOLDEN};
    const std::array<CropFrame::Grip, 7> grips{CropFrame::BODY, TOP_LEFT,    BOTTOM_RIGHT,  Qt::LeftEdge,
                                               Qt::RightEdge,   Qt::TopEdge, Qt::BottomEdge};
    // Shown sides under one pixel and full sides of one pixel are where rounding could give an
    // empty cut.
    const std::array<std::pair<QSizeF, QSize>, 5> pictures{{{{0.2, 1000}, {1, 5000}},
                                                            {{720, 0.144}, {5000, 1}},
                                                            {{720, 720}, {1, 1}},
                                                            {{60, 40}, {2048, 1365}},
                                                            {{400.6, 300}, {801, 600}}}};
    std::mt19937 random(1);
    std::uniform_real_distribution offset(-500.0, 500.0);
    for (const auto& [shown, full] : pictures) {
        CropFrame frame(shown);
        for (int step = 0; step < 500; ++step) {
            const QRect cut = frame.rectIn(full);
            ASSERT_FALSE(frame.rect().isEmpty() || cut.isEmpty());
            ASSERT_TRUE(QRect({}, frame.pictureSize()).contains(frame.rect()));
            ASSERT_TRUE(QRect({}, full).contains(cut));
            // The mode changes every 20 steps; in between, choosing the same one again keeps the
            // frame, so the drags add up.
            frame.setCropMode(modes[step / 20 % modes.size()]);
            frame.grab(grips[random() % grips.size()], HANDLE_SIZE);
            frame.dragBy({offset(random), offset(random)});
        }
    }
}

}
}
