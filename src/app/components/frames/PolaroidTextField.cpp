#include "app/components/frames/PolaroidTextField.h"

#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"

namespace brimlux::app {
namespace {

// Font sizes at a screen scale of 1.
constexpr double MIN_SIZE = 30;
constexpr double MAX_SIZE = 50;

}

Ref<TextField> PolaroidTextField::createTextField() {
    const double scale = DeviceUtils::screenScale();
    setSizeRange(static_cast<int>(MIN_SIZE * scale), static_cast<int>(MAX_SIZE * scale));
    return TextFields::getCursive(MAX_SIZE * scale, BLACK, TextAlign::Center);
}

}
