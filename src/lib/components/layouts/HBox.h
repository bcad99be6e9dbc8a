#pragma once

#include "lib/components/layouts/HorizontalLayout.h"
#include "lib/view/SizableView.h"

namespace brimlux::inline lib {

/// A view that lines its children up from left to right.
class HBox : public SizableView {
public:
    HBox() { setLayout(std::make_unique<HorizontalLayout>()); }
};

}
