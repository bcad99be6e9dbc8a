#pragma once

#include "platform/display/Node.h"

namespace brimlux::inline lib {

/// The light or dark look of the interface, and the texts and icons that follow it. Those are held weakly, so
/// nobody has to take them off the list.
class ColorTheme {
public:
    static constexpr Rgb MID_GREY = 0x282828;
    static constexpr Rgb LIGHT_GREY = 0x3D3D3D;
    static constexpr Rgb LIGHTER_GREY = 0xB7B7B7;
    static constexpr Rgb TEXT_ALMOST_WHITE = 0xE5E5E5;

    /// One of `BgType`; empty until it is first set. It decides `whiteMode`.
    [[nodiscard]] static QString bgType();
    static void setBgType(const QString& type);
    [[nodiscard]] static Signal<const QString&>& bgChanged();

    /// Whether the theme is the light one.
    [[nodiscard]] static bool whiteMode();
    static void setWhiteMode(bool isWhite);
    [[nodiscard]] static Signal<bool>& whiteModeChanged();

    [[nodiscard]] static Rgb textColor() { return whiteMode() ? BLACK : TEXT_ALMOST_WHITE; }
    [[nodiscard]] static Rgb iconColor() { return whiteMode() ? BLACK : WHITE; }
    /// Bars, menus, panels and backdrops.
    [[nodiscard]] static Rgb bgColor() { return whiteMode() ? WHITE : BLACK; }
    /// The faces of buttons and dialogs.
    [[nodiscard]] static Rgb bgColor2() { return whiteMode() ? WHITE : MID_GREY; }
    [[nodiscard]] static Rgb strokeColor() { return whiteMode() ? LIGHTER_GREY : LIGHT_GREY; }
    /// The cover of a busy screen.
    [[nodiscard]] static Rgb underlayColor() { return bgColor(); }

    /// Colours a text field, or all those in a container: for good when a colour is given, and otherwise in
    /// the theme's text colour from now on.
    static void colorTextfield(Node& target, std::optional<Rgb> color = {});
    /// Tints an icon in the theme's icon colour from now on.
    static void colorSprite(Node& icon);
    /// Leaves a text or an icon as it is at later changes of theme.
    static void removeSprite(Node& item);
};

}
