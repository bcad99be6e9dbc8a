#pragma once

namespace brimlux::inline platform {

/// Gives the heap's free pages back to the system: after a large piece of work whose buffers have just been
/// freed, so that they do not stay in the heap beside what the work made while that is first used.
void giveBackFreeMemory();

}
