/*
 * Compiles the signal without arguments once, to match the header's extern template.
 */
#include "platform/core/Signal.h"

namespace brimlux::inline platform {

template class Signal<>;

}
