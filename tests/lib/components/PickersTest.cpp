/*
 * Checks the colour pickers by what appears on the stage and by what they announce: the panel with
 * its palette bitmap, and the grid of swatches. The tests tap at stage points, read pixels back
 * and compare them with the colour that the picker reports. Edges are measured with contrast()
 * against VISIBLE, under both the light and the dark theme.
 */
#include "assets/Bitmaps.h"
#include "lib/KitTest.h"
#include "lib/components/pickers/ColorGrid.h"
#include "lib/components/pickers/ColorPanel.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/ColorPickerColors.h"
#include "lib/data/colors/ColorTheme.h"

namespace brimlux::test {
namespace {

using PickersTest = KitTest;
using ColorPickerColors::COLORS;

// The largest difference in any one channel, not a sum: 0x202020 against black gives 32, which
// just reaches VISIBLE.
int contrast(Rgb one, Rgb other) {
    return std::max({std::abs(redOf(one) - redOf(other)), std::abs(greenOf(one) - greenOf(other)),
                     std::abs(blueOf(one) - blueOf(other))});
}

// How far an edge must stand out from what lies either side of it.
constexpr int VISIBLE = 32;

TEST_F(PickersTest, PanelPicksTheCellUnderTheFingerAtAnyScale) {
    const auto panel = root().add<ColorPanel>();
    panel->setScale(2);
    int changes = 0;
    panel->changed.connect(*this, [&] { ++changes; });
    for (const QPointF point : {QPointF(66, 66), QPointF(110, 110), QPointF(200, 90), QPointF(670, 490)}) {
        // Read before the tap, so that nothing the panel draws in answer can pass for the cell's
        // own colour.
        const Rgb seen = shownAt(point);
        tap(point);
        EXPECT_EQ(panel->currentColor(), opaque(seen));
    }
    EXPECT_EQ(changes, 3) << "the first two points lie in one cell";
}

TEST_F(PickersTest, PaletteCellsHaveAnEdgeThatStandsOutOnEitherDialog) {
    const Ref<Bitmap> palette = assets::Bitmaps::colorPanel.load();
    // The last row and the last column of cells begin 28 pixels from the palette's far sides.
    const int greyRow = palette->height() - 28;
    const int blackColumn = palette->width() - 28;
    for (const QPoint cell : {QPoint(0, greyRow), QPoint(blackColumn, greyRow), QPoint(0, 0)}) {
        const Rgb edge = rgbOf(palette->pixel(cell.x(), cell.y() + 10));
        const Rgb face = rgbOf(palette->pixel(cell.x() + 4, cell.y() + 4));
        // A second pixel further in has the same colour, so the sample at 4 lies on the face and
        // not on the edge.
        EXPECT_EQ(rgbOf(palette->pixel(cell.x() + 14, cell.y() + 14)), face);
        EXPECT_GE(contrast(edge, face), VISIBLE) << cell.x() << "," << cell.y();
        for (const bool white : {true, false}) {
            ColorTheme::setWhiteMode(white);
            EXPECT_GE(contrast(edge, ColorTheme::bgColor2()), VISIBLE) << white;
        }
    }
}

TEST_F(PickersTest, WhiteAndBlackSwatchesHaveAnEdgeOnTheirOwnTheme) {
    for (const bool white : {true, false}) {
        ColorTheme::setWhiteMode(white);
        const Rgb ground = ColorTheme::bgColor();
        // The inversion also sets the bits above the colour, and the mask drops them: 0xFFFFFF
        // becomes 0x000000.
        const auto grid = root().add<ColorGrid>(std::vector{ground, ~ground & WHITE});
        grid->setPosition(10, 10);
        grid->setSize(330, 120);
        // With nothing selected, no frame lies over the edge that is measured.
        grid->setSelectedColor(std::nullopt);
        EXPECT_EQ(shownAt({20, 20}), ground);
        // The grid starts at 10 and a swatch is 31 wide, so this is the first pixel to the right
        // of the swatch.
        EXPECT_GE(contrast(shownAt({10 + 31, 20}), ground), VISIBLE) << white;
        tap({20, 20});
        EXPECT_EQ(grid->selectedColor(), ground) << "the edge leaves the swatch as it was";
        grid->removeFromParent();
    }
}

TEST_F(PickersTest, GridFillsRowsOrColumnsAndFramesTheChoice) {
    const auto grid = root().add<ColorGrid>(std::vector(COLORS.begin(), COLORS.end()));
    grid->setSize(330, 120);
    std::vector<std::optional<Rgb>> heard;
    grid->colorChanged.connect(*this, [&](std::optional<Rgb> color) { heard.push_back(color); });

    tap({34, 1});
    tap({1, 31});
    // The frame is the grid's last child and reaches 2 beyond the swatch on each side: the swatch
    // at (0, 30), 31 x 28, gets (-2, 28), 35 x 32.
    EXPECT_EQ(placeOf(*grid->children().back()), QRectF(-2, 28, 35, 32));
    // Swatches of 31 by 28 with gaps of 2, in which a touch takes the nearer swatch.
    for (const QPointF gap : {QPointF(31.5, 10), {32.5, 10}, {10, 28.5}, {10, 29.5}})
        tap(gap);
    // The last tap in a gap chose COLORS[10] again, whose frame also covers the swatch's outermost
    // pixels.
    EXPECT_EQ(shownAt({1, 40}), AccentColors::DEFAULT);

    grid->setUseVerticalLayout(true);
    grid->setSize(330, 120);
    // Filled by rows, x = 48 would fall in the second swatch, COLORS[1]; filled by columns it
    // takes COLORS[5].
    tap({48, 1});
    EXPECT_THAT(heard, testing::ElementsAre(COLORS[1], COLORS[10], COLORS[0], COLORS[1], COLORS[0],
                                            COLORS[10], COLORS[5]));

    grid->setColors({WHITE});
    // The chosen colour is no longer among the swatches, so there is nothing to frame.
    EXPECT_FALSE(grid->children().back()->isVisible());
}

}

}
