#pragma once

#include "lib/view/ILayout.h"

namespace brimlux::inline lib {

/// Lines children up from left to right on whole pixels, and leaves their y alone.
class HorizontalLayout final : public ILayout {
public:
    void update(Container& container) const override;
};

}
