#pragma once

#include "imageprocessing/core/Image.h"

namespace brimlux::imageprocessing {

/// Changes the planes of an image in place.
class IFilter {
public:
    virtual ~IFilter() = default;

    [[nodiscard]] virtual QString toString() const = 0;
    virtual void apply(Image& image) = 0;
};

}
