/*
 * Wraps glibc's malloc_trim, asking for no spare room at the heap's top.
 */
#include "platform/core/Memory.h"

#include <malloc.h>

namespace brimlux::inline platform {

void giveBackFreeMemory() {
    malloc_trim(0);
}

}
