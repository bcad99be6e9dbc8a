/*
 * Pins the arithmetic of save sizes: the presets, the size first proposed for a custom save, and
 * the size that typed numbers settle to.
 */
#include "app/data/SaveSizes.h"

namespace brimlux::app {
namespace {

// The other side is cut, not rounded: 683 * 800 / 1024 = 533.6 gives 533. It stays at least 1, as
// for the picture one pixel wide.
TEST(SaveSizes, APresetSetsTheLongSideAndCutsTheOther) {
    const struct {
        const char* label;
        QSize picture, expected;
    } cases[]{
        {"Low", {2048, 1536}, {800, 600}}, {"Medium", {1536, 2048}, {900, 1200}},
        {"High", {40, 30}, {1600, 1200}},  {"Ultra High", {2048, 1536}, {2000, 1500}},
        {"Low", {1024, 683}, {800, 533}},  {"Low", {1, 2048}, {1, 800}},
    };
    for (const auto& [label, picture, expected] : cases)
        EXPECT_EQ(SaveQuality::presetSize(label, picture), expected) << label;
    EXPECT_FALSE(SaveQuality::presetSize("Cancel", {4, 3}));
}

TEST(SaveSizes, TheProposedLongSideIsAlways2400) {
    EXPECT_EQ(CustomSize::startingSize({2048, 1536}), QSize(2400, 1799));
    EXPECT_EQ(CustomSize::startingSize({683, 1024}), QSize(1600, 2400));
    for (int side = 1; side <= 2048; ++side)
        ASSERT_EQ(CustomSize::startingSize({side, 1}).width(), 2400) << side;
}

// Sides end between 10 and 4000, and the range outranks the ratio. With ratio 2, a typed width of
// 10 asks for height 5, which rises to 10 and takes the width to 20. With 1 / 2400, height 4000
// would need width 1.7, so 10 stands.
TEST(SaveSizes, ATypedSizeEndsInRangeAndKeepsALockedRatio) {
    const struct {
        QSizeF typed;
        Qt::Orientation edited;
        std::optional<double> ratio;
        QSize expected;
    } cases[]{
        {{5000, 3}, Qt::Horizontal, {}, {4000, 10}},
        {{1e30, 0}, Qt::Vertical, {}, {4000, 10}},
        {{1800, 1600}, Qt::Horizontal, 1.5, {1800, 1200}},
        {{2000, 1799}, Qt::Horizontal, 2400.0 / 1799, {2000, 1499}},
        {{2400, 101}, Qt::Vertical, 1.5, {152, 101}},
        {{2400, 4000}, Qt::Vertical, 2, {4000, 2000}},
        {{10, 1200}, Qt::Horizontal, 2, {20, 10}},
        {{500, 2400}, Qt::Horizontal, 1.0 / 2400, {10, 4000}},
    };
    for (const auto& [typed, edited, ratio, expected] : cases)
        EXPECT_EQ(CustomSize::settled(typed, edited, ratio), expected)
            << typed.width() << " x " << typed.height();
}

}
}
