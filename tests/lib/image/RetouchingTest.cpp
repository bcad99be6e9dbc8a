/*
 * Covers the retouching brushes and their undo history. The brushes take a list of disc centres
 * with one radius and change the picture in place, each by its own colour rule. The history stores
 * fixes as functions and rebuilds a state by replaying the remaining ones on an original picture.
 */
#include "lib/image/Retouching.h"

#include "lib/image/RetouchHistory.h"
#include "lib/utils/ColorUtils.h"

#include <gtest/gtest.h>

namespace brimlux {
namespace {

constexpr Argb PUPIL = 0xFFDC1414;
constexpr Argb FIXED_PUPIL = 0xFF141414;

// A red that is taken becomes the mean of green and blue, fraction dropped: (16 + 33) / 2 gives
// 24, or 0x18. Alpha stays as it was. With green and blue at 100 and sensitivity 1, red 125 is
// kept and 126 is replaced.
TEST(RedEye, TakesOnlyRedsAboveTheThreshold) {
    const struct {
        Argb before;
        double sensitivity;
        Argb after;
    } cases[]{{0xFFDC6464, 0, 0xFFDC6464}, {0xFFDC6464, 0.5, 0xFF646464}, {0xFF7D6464, 1, 0xFF7D6464},
              {0xFF7E6464, 1, 0xFF646464}, {0xFF010000, 0, 0xFF000000},   {0xFF000000, 1, 0xFF000000},
              {0xFFFF1021, 0, 0xFF181021}, {0x80FF0000, 0, 0x80000000},   {TRANSPARENT, 1, TRANSPARENT},
              {0xFFC8461E, 0, 0xFF32461E}, {0xFF5A3714, 1, 0xFF5A3714}};
    for (const auto& [before, sensitivity, after] : cases) {
        const auto picture = Bitmap::create({1, 1}, Alpha::Transparent, before);
        // The disc is far smaller than the pixel it lies in, yet the pixel must be treated.
        removeRedEye(*picture, {{{0.5, 0.5}}, 0.01}, sensitivity);
        EXPECT_EQ(picture->pixel(0, 0), after) << std::hex << before;
    }
}

TEST(RedEye, ReachesEveryPixelThatTheDiscTouchesAndNoOther) {
    constexpr double RADIUS = 9.3;
    for (const QPointF centre : {QPointF(15.2, 10.7), QPointF(0, 0), QPointF(30, 20), QPointF(-50, 500)}) {
        const auto picture = Bitmap::create({30, 20}, Alpha::Opaque, PUPIL);
        removeRedEye(*picture, {{centre}, RADIUS}, 0.5);
        for (int y = 0; y < picture->height(); ++y) {
            for (int x = 0; x < picture->width(); ++x) {
                // Clamping the centre to the pixel's square gives the nearest point of that
                // square. For centre (15.2, 10.7), pixel (24, 10) is 8.8 away and gets fixed,
                // while (25, 10) is 9.8 away and doesn't.
                const double gap = std::hypot(centre.x() - std::clamp<double>(centre.x(), x, x + 1),
                                              centre.y() - std::clamp<double>(centre.y(), y, y + 1));
                ASSERT_EQ(picture->pixel(x, y), gap < RADIUS ? FIXED_PUPIL : PUPIL) << x << ", " << y;
            }
        }
    }
}

TEST(Teeth, OverlappingDabsWhitenOnceAndLeaveTheGapsBetweenThem) {
    constexpr Rgb TOOTH = 0xD2BE78;
    const auto picture = Bitmap::create({40, 10}, Alpha::Opaque, opaque(TOOTH));
    picture->setPixel(6, 6, PUPIL);
    // The first two dabs overlap at x = 6, where the colour may be whitened only once. Nothing may
    // join the dabs at 7 and 30, so x = 18 stays.
    whitenTeeth(*picture, {{{5, 5}, {7, 5}, {30, 5}}, 4}, 0.5, 1);

    const Argb whitened = opaque(ColorUtils::whitenIfYellow(TOOTH, 0.5, 1));
    // Without a real change of colour the checks below couldn't tell whitened from untouched.
    ASSERT_NE(whitened, opaque(TOOTH));
    EXPECT_EQ(picture->pixel(6, 5), whitened);
    EXPECT_EQ(picture->pixel(30, 5), whitened);
    EXPECT_EQ(picture->pixel(18, 5), opaque(TOOTH));
    EXPECT_EQ(picture->pixel(6, 6), PUPIL);
}

TEST(RetouchHistory, AFullStackGivesUpTheStateThatItsLimitNames) {
    const struct {
        RetouchHistory::Limit limit;
        // Before each fix there are 0 to 5 fixes in place. With {4, 1} a fifth saved state pushes
        // out entry 1: 0 1 2 3 4 becomes 0 2 3 4, then 0 3 4 5, which undo walks backwards. {4, 0}
        // gives up the oldest state and {4, 4} the newest.
        std::vector<int> fixesLeftByEachUndo;
    } cases[]{{{4, 4}, {3, 2, 1, 0}}, {{4, 1}, {5, 4, 3, 0}}, {{4, 0}, {5, 4, 3, 2}}};
    const auto original = Bitmap::create({1, 1}, Alpha::Opaque, opaque(BLACK));
    for (const auto& [limit, expected] : cases) {
        RetouchHistory history(limit);
        // Each fix adds 1 to blue, so the blue of a replay on black counts the fixes still in
        // force.
        for (int fix = 0; fix < 6; ++fix)
            history.add([](Bitmap& picture, QSizeF) { picture.setPixel(0, 0, picture.pixel(0, 0) + 1); });
        std::vector<int> fixesLeft;
        while (history.canUndo()) {
            history.undo();
            fixesLeft.push_back(blueOf(history.replayedOn(*original, {1, 1})->pixel(0, 0)));
        }
        EXPECT_EQ(fixesLeft, expected);
    }
}

}
}
