#include "lib/utils/TextFields.h"

#include "lib/data/Fonts.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::inline lib {

Ref<TextField> TextFields::Face::operator()(double size, Rgb color, TextAlign align) const {
    auto field = make<TextField>(TextFormat{.face = name});
    formatText(*field, size, color, align, isBold);
    return field;
}

void TextFields::formatText(TextField& field, double size, Rgb color, TextAlign align, bool bold) {
    constexpr double HEIGHT_PER_SIZE = 1.25;
    const int wholeSize = static_cast<int>(size);
    field.setFormat({field.format().face, wholeSize, rgbOf(color), align, bold});
    field.setSmallestSize(DeviceUtils::smallestLabelSize());
    field.setPointerEnabled(false);
    field.setWidth(1);
    field.setHeight(wholeSize * HEIGHT_PER_SIZE);
    field.setText({});
}

void TextFields::makeLabel(TextField& field) {
    field.setWordWrap(false);
    field.setSmallestSize(DeviceUtils::smallestLabelSize());
}

void TextFields::applyFontByName(TextField& field, const QString& name) {
    static const std::map<QString, Face> DECORATIVE_FACES{
        {Fonts::CURSIVE, getCursive},   {Fonts::COLLEGE, getCollege}, {Fonts::LOVE, getLove},
        {Fonts::HACKER, getHacker},     {Fonts::FANCY, getScript},    {Fonts::SCORCHED_EARTH, getScorched},
        {Fonts::REPORT_1942, get1942},  {Fonts::ORIEL, getOriel},     {Fonts::OLD_LONDON, getLondon},
        {Fonts::BALLPARK, getBallpark},
    };
    const auto found = DECORATIVE_FACES.find(name);
    field.setFace(found == DECORATIVE_FACES.end() ? getRegular.name : found->second.name);
    if (name == Fonts::REGULAR || name == Fonts::BOLD)
        field.setBold(name == Fonts::BOLD);
}

}
