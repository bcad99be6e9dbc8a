/*
 * Turns a colour function into an image by calling it once at the centre of each pixel and
 * rounding the result to 8 bits.
 */
#include "art/kit/Shading.h"

#include "art/kit/Noise.h"

namespace brimlux::tools {

QImage shade(QSize size, const Shader& shader, Rounding rounding) {
    QImage image(size, QImage::Format_ARGB32);
    bool isOpaque = true;
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Ink color = shader((x + 0.5) / size.width(), (y + 0.5) / size.height());
            // An offset of 0.5 rounds to nearest; a dithered one varies by pixel, so a level of
            // 100.3 becomes 101 in about three pixels of ten.
            const double offset = rounding == Rounding::Dithered ? hash(x, y, 0) : 0.5;
            const auto level = [offset](double value) {
                return static_cast<int>(unit(value) * 255 + offset);
            };
            const int alpha = level(color.alpha);
            row[x] = alpha == 0 ? 0 : qRgba(level(color.red), level(color.green), level(color.blue), alpha);
            isOpaque = isOpaque && alpha == 255;
        }
    }
    if (isOpaque)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

}
