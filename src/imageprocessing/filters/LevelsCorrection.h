#pragma once

#include "imageprocessing/filters/LUTFilter.h"

namespace brimlux::imageprocessing {

/// Stretches each plane between a black point and a white point, with a gamma. It refuses binary images.
///
/// In automatic mode it finds the points in the image's histogram, and leaves alone a plane that has no range
/// to stretch. Points from a caller are obeyed: where they coincide, the plane becomes a step.
class LevelsCorrection final : public LUTFilter {
public:
    /// The lists have an entry per plane; a missing one is 0, 1 or 255. Gammas are clamped to 0.1..9.99.
    explicit LevelsCorrection(bool automatic = true, std::vector<int> from = {},
                              std::vector<double> gamma = {}, std::vector<int> to = {});

    [[nodiscard]] QString toString() const override { return "[LevelsCorrection]"; }

    /// The black points, gammas and white points; in automatic mode, those found for the last image.
    [[nodiscard]] const std::vector<int>& from() const { return from_; }
    [[nodiscard]] const std::vector<double>& gamma() const { return gamma_; }
    [[nodiscard]] const std::vector<int>& to() const { return to_; }

protected:
    [[nodiscard]] std::vector<LookupTable> buildTables(Image& image) override;

private:
    void findPoints(const Histogram& histogram);

    bool automatic_;
    std::vector<int> from_;
    std::vector<double> gamma_;
    std::vector<int> to_;
};

}
