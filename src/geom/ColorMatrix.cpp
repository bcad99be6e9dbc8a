/*
 * Builds each colour adjustment as a 4 x 5 step and multiplies it into one running matrix. Rows
 * are the resulting channels and columns the source channels, with a last column of levels to add.
 * The adjustments all end in `concat`, which puts the new step after those already folded in, so
 * the order of calls matters.
 */
#include "geom/ColorMatrix.h"

#include <QtMath>

namespace brimlux::geom {
namespace {

enum Column { RED, GREEN, BLUE, ALPHA, OFFSET, COLUMN_COUNT };

constexpr std::array COLOR_CHANNELS{RED, GREEN, BLUE};
constexpr std::array CHANNELS{RED, GREEN, BLUE, ALPHA};

constexpr double MIDDLE_LEVEL = 128;

constexpr double LUMA_R = 0.212671;
constexpr double LUMA_G = 0.71516;
constexpr double LUMA_B = 0.072169;
constexpr std::array LUMA{LUMA_R, LUMA_G, LUMA_B};

/// What a quarter turn of the hue makes of a colour's difference from its own grey.
constexpr double QUARTER_HUE_TURN[3][3]{
    {-LUMA_R, -LUMA_G, 1 - LUMA_B},
    {0.143, 0.14, -0.283},
    {LUMA_R - 1, LUMA_G, LUMA_B},
};

constexpr std::size_t cell(int row, int column) {
    return row * COLUMN_COUNT + column;
}

// Mixes each channel with the pixel's luminance. The weights in `LUMA` add up to 1, so each row
// does too and greys stay as they are: at saturation 2 the red row is 1.787329, -0.71516,
// -0.072169.
ColorCoefficients saturationStep(double saturation) {
    ColorCoefficients step = ColorMatrix::IDENTITY;
    for (const int row : COLOR_CHANNELS)
        for (const int column : COLOR_CHANNELS)
            step[cell(row, column)] = (1 - saturation) * LUMA[column] + (row == column ? saturation : 0);
    return step;
}

// At 90 degrees the value of `from` lands in `towards`, and that of `towards` lands negated in
// `from`.
ColorCoefficients rotationStep(Column from, Column towards, double degrees) {
    const double angle = qDegreesToRadians(degrees);
    ColorCoefficients step = ColorMatrix::IDENTITY;
    step[cell(from, from)] = step[cell(towards, towards)] = std::cos(angle);
    step[cell(towards, from)] = std::sin(angle);
    step[cell(from, towards)] = -std::sin(angle);
    return step;
}

}

ColorMatrix& ColorMatrix::reset() {
    matrix_ = IDENTITY;
    return *this;
}

ColorMatrix& ColorMatrix::adjustSaturation(double saturation) {
    return concat(saturationStep(saturation));
}

ColorMatrix& ColorMatrix::adjustContrast(double red, double green, double blue) {
    const std::array amounts{red, green, blue};
    ColorCoefficients step = IDENTITY;
    for (const int channel : COLOR_CHANNELS) {
        step[cell(channel, channel)] += amounts[channel];
        // Holds level 128 still: an amount of 0.5 gives a factor of 1.5 and an offset of -64, so
        // 128 stays 128 and 200 becomes 236.
        step[cell(channel, OFFSET)] = -MIDDLE_LEVEL * amounts[channel];
    }
    return concat(step);
}

ColorMatrix& ColorMatrix::adjustBrightness(double red, double green, double blue) {
    ColorCoefficients step = IDENTITY;
    step[cell(RED, OFFSET)] = red;
    step[cell(GREEN, OFFSET)] = green;
    step[cell(BLUE, OFFSET)] = blue;
    return concat(step);
}

ColorMatrix& ColorMatrix::adjustHue(double degrees) {
    // The cosine is the share of the colour that stays; the sine is the share that turns by a quarter.
    const double angle = qDegreesToRadians(degrees);
    ColorCoefficients step = saturationStep(std::cos(angle));
    // Each row of the quarter turn adds up to 0, so greys are still unchanged.
    for (const int row : COLOR_CHANNELS)
        for (const int column : COLOR_CHANNELS)
            step[cell(row, column)] += std::sin(angle) * QUARTER_HUE_TURN[row][column];
    return concat(step);
}

ColorMatrix& ColorMatrix::rotateRed(double degrees) {
    return concat(rotationStep(GREEN, BLUE, degrees));
}

ColorMatrix& ColorMatrix::rotateGreen(double degrees) {
    return concat(rotationStep(BLUE, RED, degrees));
}

ColorMatrix& ColorMatrix::rotateBlue(double degrees) {
    return concat(rotationStep(RED, GREEN, degrees));
}

// Computes step x matrix in a separate product, since the old cells are read until the end.
// Brightness 10 and then contrast 0.5 gives an offset of 1.5 x 10 - 64 = -49; the other order
// gives -54.
ColorMatrix& ColorMatrix::concat(const ColorCoefficients& step) {
    ColorCoefficients product{};
    for (const int row : CHANNELS) {
        for (int column = 0; column < COLUMN_COUNT; ++column)
            for (const int channel : CHANNELS)
                product[cell(row, column)] += step[cell(row, channel)] * matrix_[cell(channel, column)];
        // The fifth row, 0 0 0 0 1, is implied, so the step's own offset is added here.
        product[cell(row, OFFSET)] += step[cell(row, OFFSET)];
    }
    matrix_ = product;
    return *this;
}

}
