#pragma once

#include "imageprocessing/filters/IFilter.h"
#include "platform/graphics/ColorMatrixFilter.h"
#include "platform/graphics/Convolution.h"

namespace brimlux::imageprocessing {

/// A filter that renders the image, runs one of the platform's kernels over it and loads the result back. It
/// refuses binary images.
class NativeFilter : public IFilter {
public:
    [[nodiscard]] QString toString() const override { return "[NativeFilter (override me)]"; }
    void apply(Image& image) final;

protected:
    virtual void filter(Bitmap& bitmap) const = 0;
};

/// Applies a 4 x 5 colour matrix, by default the identity.
class ColorMatrix : public NativeFilter {
public:
    ColorMatrix();
    explicit ColorMatrix(const ColorCoefficients& matrix) : matrix_(matrix) {}

    [[nodiscard]] QString toString() const override { return "[ColorMatrixFilter]"; }

protected:
    void filter(Bitmap& bitmap) const final { applyColorMatrix(bitmap, bitmap, matrix_); }

private:
    ColorCoefficients matrix_;
};

/// Multiplies red, green and blue by a factor, so black stays black and the highlights burn out.
class QuickContrastCorrection final : public ColorMatrix {
public:
    explicit QuickContrastCorrection(double contrast = 1.2);

    [[nodiscard]] QString toString() const override { return "[QuickContrastCorrection]"; }
};

/// Applies a 3 x 3 kernel, by default the identity.
class Convolution : public NativeFilter {
public:
    explicit Convolution(const ConvolutionKernel& kernel = {}) : kernel_(kernel) {}

    [[nodiscard]] QString toString() const override { return "[Convolution]"; }

protected:
    void filter(Bitmap& bitmap) const final { convolve(bitmap, bitmap, kernel_); }

private:
    ConvolutionKernel kernel_;
};

/// A relief lit from the upper left.
class Emboss final : public Convolution {
public:
    Emboss() : Convolution({.weights = {-4, -2, 0, -2, 2, 2, 0, 2, 4}, .divisor = 2.2}) {}

    [[nodiscard]] QString toString() const override { return "[Emboss]"; }
};

}
