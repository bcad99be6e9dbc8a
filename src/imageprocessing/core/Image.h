#pragma once

#include "imageprocessing/core/Histogram.h"
#include "imageprocessing/core/IImage.h"

#include <span>
#include <vector>

namespace brimlux::imageprocessing {

/// A picture held as one plane of 8-bit samples per channel, for filters that treat the channels apart. It is
/// a value: a copy has planes and a histogram of its own.
class Image final : public IImage {
public:
    /// Every sample starts at 0. Throws `InvalidImageFormatError` for a value that is no format.
    Image(int width, int height, ImageFormat format);

    [[nodiscard]] static Image fromBitmapData(const Bitmap& bitmap, ImageFormat format,
                                              bool convertToGrayscale = false);

    [[nodiscard]] QRect rect() const override { return rect_; }
    [[nodiscard]] ImageFormat format() const override { return format_; }
    [[nodiscard]] int numChannels() const { return static_cast<int>(channels_.size()); }

    /// The samples of a plane, row after row; of a binary sample only the lowest bit counts. Throws
    /// `InvalidChannelError` when there is no such plane.
    [[nodiscard]] std::span<std::uint8_t> channel(int index);
    [[nodiscard]] std::span<const std::uint8_t> channel(int index) const;

    void loadBitmapData(const Bitmap& bitmap, bool convertToGrayscale = false) override;
    void render(Bitmap& target) const override;
    [[nodiscard]] Ref<Bitmap> bitmapData() const override;
    [[nodiscard]] Argb getPixel32(int x, int y) const override;

    /// The mean of all the samples of a plane, without its fraction.
    [[nodiscard]] int getMeanValue(int index) const;

    /// What the last `updateHistogram` found.
    [[nodiscard]] const Histogram& histogram() const { return histogram_; }
    void updateHistogram() { histogram_.analyze(*this); }

    [[nodiscard]] QString toString() const override;

private:
    using Plane = std::vector<std::uint8_t>;

    [[nodiscard]] std::size_t checkedIndex(int index) const;
    void loadSinglePlane(const Bitmap& bitmap, bool convertToGrayscale);
    /// Replaces all of a target of the image's size. An empty `alpha` is opaque.
    void mergeInto(Bitmap& target, std::span<const std::uint8_t> alpha) const;
    /// The alpha plane, or an empty one.
    [[nodiscard]] std::span<const std::uint8_t> ownAlpha() const;

    QRect rect_;
    ImageFormat format_;
    std::vector<Plane> channels_;
    Histogram histogram_;
};

}
