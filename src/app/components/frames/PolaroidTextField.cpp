#include "app/components/frames/PolaroidTextField.h"

#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"

namespace brimlux::app {
namespace {

// Font sizes at a screen scale of 1.
constexpr double MIN_SIZE = 30;
constexpr double MAX_SIZE = 50;
/// The height of two lines of `MIN_SIZE`, with a little to spare.
constexpr double ROOM_NEEDED = 80;
/// Keeps even the smallest writing at a font size of a few units.
constexpr double MIN_SCALE = 0.2;
constexpr int LEADING = -4;

}

Ref<TextField> PolaroidTextField::createTextField() {
    const double scale = std::max(std::min(DeviceUtils::screenScale(), room_ / ROOM_NEEDED), MIN_SCALE);
    const int maxSize = static_cast<int>(MAX_SIZE * scale);
    setSizeRange(static_cast<int>(MIN_SIZE * scale), maxSize);
    auto field = TextFields::getCursive(maxSize, BLACK, TextAlign::Center);
    TextFormat format = field->format();
    format.leading = LEADING;
    field->setFormat(format);
    return field;
}

}
