/*
 * Tests the theme that the whole interface shares: what it announces when the background changes,
 * and how text, icons, shared bitmaps and the background view follow it. The background's type
 * also decides between light and dark mode. What was coloured or placed earlier must change by
 * itself, so the tests set the type last and then look at the result.
 */
#include "lib/data/colors/ColorTheme.h"

#include "lib/KitTest.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/BgType.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/TextFields.h"
#include "lib/view/BackgroundView.h"

namespace brimlux::test {
namespace {

using ColorThemeTest = KitTest;

TEST_F(ColorThemeTest, AnnouncesOnlyWhatChanges) {
    QStringList heard;
    ColorTheme::bgChanged().connect(*this, [&](const QString& type) { heard << type; });
    ColorTheme::whiteModeChanged().connect(*this,
                                           [&](bool isWhite) { heard << (isWhite ? "light" : "dark"); });
    for (const char* type : {"whiteGrid", "whiteGrid", "whiteDots", "black1", "unknown"})
        ColorTheme::setBgType(type);
    // The repeated type is silent, and a type is announced ahead of the mode it brings. An unknown
    // type counts as light.
    EXPECT_EQ(heard, (QStringList{"whiteGrid", "whiteDots", "black1", "dark", "unknown", "light"}));
}

TEST_F(ColorThemeTest, RecoloursWhatFollowsItWithoutKeepingItAlive) {
    const auto group = make<Container>();
    const auto following = group->add<Container>()->add<TextField>();
    const auto fixed = group->add<TextField>();
    const auto icon = make<BitmapNode>();
    // Given a container, it reaches text fields at any depth; here one lies two levels down.
    ColorTheme::colorTextfield(*group);
    ColorTheme::colorTextfield(*fixed, 0x123456);
    ColorTheme::colorSprite(*icon);
    auto dropped = TextFields::getRegular();
    ColorTheme::colorTextfield(*dropped);
    // The exchange gives up the test's last reference, so the change of theme below comes when
    // this field is already gone.
    const WeakRef<TextField> gone = std::exchange(dropped, nullptr);

    ColorTheme::setBgType(BgType::BLACK_DOTS);
    EXPECT_EQ(following->format().color, 0xE5E5E5U);
    EXPECT_EQ(fixed->format().color, 0x123456U);
    EXPECT_EQ(icon->tint(), WHITE);
    EXPECT_TRUE(gone.expired());
}

TEST_F(ColorThemeTest, SwatchesOnScreenFollowThemeAndAccent) {
    root().add<BitmapNode>(SharedBitmaps::bgColor2())->setGeometry(0, 0, 10, 10);
    root().add<BitmapNode>(SharedBitmaps::accentColor())->setGeometry(10, 0, 10, 10);
    EXPECT_EQ(shownAt({15, 5}), AccentColors::BLUE);

    AccentColors::setCurrentColor(AccentColors::RED);
    ColorTheme::setBgType(BgType::BLACK_FADE);
    EXPECT_EQ(shownAt({5, 5}), 0x282828U);
    EXPECT_EQ(shownAt({15, 5}), AccentColors::RED);
}

TEST_F(ColorThemeTest, EveryBackgroundCoversTheView) {
    // No background has this colour, so it shows wherever the view leaves the stage bare; (100,
    // 102) is the last pixel of 101 x 103.
    constexpr Rgb UNCOVERED = 0xFF00FF;
    stage().setColor(UNCOVERED);
    root().add<BackgroundView>()->setSize(101, 103);
    for (const BgType::Background& background : BgType::all()) {
        ColorTheme::setBgType(background.type);
        const Rgb corner = shownAt({100, 102});
        EXPECT_NE(corner, UNCOVERED);
        EXPECT_EQ(greenOf(corner) > 128, ColorTheme::whiteMode()) << qPrintable(background.type);
    }
    ColorTheme::setBgType("unknown");
    EXPECT_EQ(shownAt({100, 102}), UNCOVERED);
}

}

}
