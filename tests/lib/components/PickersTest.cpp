#include "lib/KitTest.h"
#include "lib/components/pickers/ColorGrid.h"
#include "lib/components/pickers/ColorPanel.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/ColorPickerColors.h"

namespace brimlux::test {
namespace {

using PickersTest = KitTest;
using ColorPickerColors::COLORS;

TEST_F(PickersTest, PanelPicksTheCellUnderTheFingerAtAnyScale) {
    const auto panel = root().add<ColorPanel>();
    panel->setScale(2);
    int changes = 0;
    panel->changed.connect(*this, [&] { ++changes; });
    for (const QPointF point : {QPointF(66, 66), QPointF(110, 110), QPointF(200, 90), QPointF(670, 490)}) {
        const Rgb seen = shownAt(point);
        tap(point);
        EXPECT_EQ(panel->currentColor(), opaque(seen));
    }
    EXPECT_EQ(changes, 3) << "the first two points lie in one cell";
}

TEST_F(PickersTest, GridFillsRowsOrColumnsAndFramesTheChoice) {
    const auto grid = root().add<ColorGrid>(std::vector(COLORS.begin(), COLORS.end()));
    grid->setSize(330, 120);
    std::vector<std::optional<Rgb>> heard;
    grid->colorChanged.connect(*this, [&](std::optional<Rgb> color) { heard.push_back(color); });

    tap({34, 1});
    tap({1, 31});
    EXPECT_EQ(placeOf(*grid->children().back()), QRectF(-2, 28, 35, 32));
    EXPECT_EQ(shownAt({1, 40}), AccentColors::DEFAULT);

    grid->setUseVerticalLayout(true);
    grid->setSize(330, 120);
    tap({48, 1});
    EXPECT_THAT(heard, testing::ElementsAre(COLORS[1], COLORS[10], COLORS[5]));

    grid->setColors({WHITE});
    EXPECT_FALSE(grid->children().back()->isVisible());
}

}

}
