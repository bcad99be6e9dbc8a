#pragma once

#include "platform/core/Result.h"

#include <QSize>

#include <functional>
#include <optional>
#include <utility>

namespace brimlux::inline platform {

/// What a decoder asks once it has read a picture's header: given the picture's size as it is stored, and
/// the orientation tag of its Exif block where it has a readable one (1 to 8, see `exifOrientation`), the
/// size to keep it at, never larger on either side, or an error, and then the decoder stops before it reads a
/// pixel. The caller learns the tag here, and turns the picture upright once it is decoded.
class SizeChoice {
public:
    using Choose = std::function<Result<QSize>(QSize stored, std::optional<int> orientation)>;

    using Learn = std::function<void(int orientation)>;

    // Implicit, so that a lambda can be passed where a choice is asked for.
    SizeChoice(Choose choose, Learn learn = {}) // NOLINT(google-explicit-constructor)
        : choose_(std::move(choose)), learn_(std::move(learn)) {}

    Result<QSize> operator()(QSize stored, std::optional<int> orientation = std::nullopt) const {
        return choose_(stored, orientation);
    }

    /// Tells the caller the tag of an Exif block that a file holds only after its pixels, so that the picture
    /// is turned upright all the same, though its size was chosen without it.
    void orientationAfterPixels(int orientation) const {
        if (learn_)
            learn_(orientation);
    }

private:
    Choose choose_;
    Learn learn_;
};

}
