/*
 * Starts each child at the truncated running width: after widths of 10.6 and 10.6, the third sits
 * at 20.
 */
#include "lib/components/layouts/HorizontalLayout.h"

#include <cmath>

namespace brimlux::inline lib {

void HorizontalLayout::update(Container& container) const {
    for (double x = 0; const Ref<Node>& child : container.children()) {
        child->setX(x);
        x = std::trunc(x + child->width());
    }
}

}
