/*
 * Makes a mapped instance on first request, then hands out the same one.
 */
#include "platform/mvc/Injector.h"

namespace brimlux::inline platform {

void* Injector::instanceOf(std::type_index type) {
    Entry& entry = entries_.at(type);
    if (!entry.instance)
        entry.instance = entry.factory();
    return entry.instance.get();
}

}
