#pragma once

#include "platform/graphics/Color.h"

#include <QString>

class QFont;

namespace brimlux::inline platform {

enum class TextAlign { Left, Center, Right };

/// The share of the spare width that lies to the left of a line.
constexpr double shareOf(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

/// How all the text of a field looks.
struct TextFormat {
    /// An embedded typeface: the name of a file under ":/fonts".
    QString face = "regular";
    /// In whole units of the field.
    int size = 18;
    Rgb color = BLACK;
    TextAlign align = TextAlign::Left;
    /// Has an effect only on a face that comes with a bold weight.
    bool bold = false;
    /// Extra space between lines; may be negative.
    int leading = 0;

    bool operator==(const TextFormat&) const = default;
};

/// Loads the face at its first use. The font is unhinted, so that text keeps its line breaks at any scale.
[[nodiscard]] QFont fontFor(const TextFormat& format);

}
