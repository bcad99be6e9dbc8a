#include "lib/image/Sharpness.h"

#include "platform/graphics/Blur.h"
#include "platform/graphics/Convolution.h"

namespace brimlux::inline lib {
namespace {

constexpr double NEUTRAL = 50;
constexpr int BLUR_PASSES = 2;

// Steps of sharpness that make one unit of the effect, for each megapixel of the preview.
constexpr double STEPS_PER_BLUR = 25;
constexpr double STEPS_PER_PREVIEW_SHARPENING = 3.5;
constexpr double STEPS_PER_RESULT_SHARPENING = 2.8;

}

void adjustSharpness(Bitmap& picture, double sharpness, QSize previewSize, Rendition rendition) {
    const double megapixels = 1e-6 * previewSize.width() * previewSize.height();
    const double steps = std::abs(sharpness - NEUTRAL) / megapixels;
    if (sharpness < NEUTRAL) {
        const double side = steps / STEPS_PER_BLUR;
        blur(picture, picture, {side, side, BLUR_PASSES});
    } else if (sharpness > NEUTRAL) {
        const bool isPreview = rendition == Rendition::Preview;
        sharpen(picture, picture,
                steps / (isPreview ? STEPS_PER_PREVIEW_SHARPENING : STEPS_PER_RESULT_SHARPENING));
    }
}

}
