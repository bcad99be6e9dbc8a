#pragma once

#include "platform/display/text/TextField.h"

namespace brimlux::inline lib {

/// Makes the app's text fields. Each is empty, ignores touches, and is 1 wide and 1.25 sizes high until its
/// owner sizes it or lets it follow its text. Fractions of a size are dropped. Shrunk to fit, a field's text
/// stays as large as the smallest text of the device, and wraps past it.
class TextFields {
public:
    static constexpr double DEFAULT_SIZE = 18;

    /// The maker of the fields of one typeface: `TextFields::getBold(24, WHITE, TextAlign::Center)`.
    struct Face {
        const char* name;
        bool isBold;

        [[nodiscard]] Ref<TextField> operator()(double size = DEFAULT_SIZE, Rgb color = BLACK,
                                                TextAlign align = TextAlign::Left) const;
    };

    static constexpr Face getRegular{"regular", false};
    static constexpr Face getBold{"regular", true};
    static constexpr Face getCursive{"cursive", true};
    static constexpr Face getCollege{"college", true};
    static constexpr Face getLove{"love", true};
    static constexpr Face getHacker{"hacker", true};
    static constexpr Face getScript{"script", true};
    static constexpr Face getScorched{"scorched", true};
    static constexpr Face get1942{"1942", true};
    static constexpr Face getOriel{"oriel", true};
    static constexpr Face getLondon{"london", true};
    static constexpr Face getBallpark{"ballpark", true};

    /// Makes an existing field like a new one, in the face that it has.
    static void formatText(TextField& field, double size = DEFAULT_SIZE, Rgb color = BLACK,
                           TextAlign align = TextAlign::Left, bool bold = false);

    /// Makes a field of the skin art a label: one line, which shrinks to fit its width no further than the
    /// device's smallest text, and then wraps, as the factory's fields do.
    static void makeLabel(TextField& field);

    /// Gives a field the face of one of the `Fonts`; any other name means the regular face. Only "Regular"
    /// and "Bold" change the weight.
    static void applyFontByName(TextField& field, const QString& name);
};

}
