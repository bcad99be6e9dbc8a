#pragma once

#include "platform/core/Result.h"

#include <QStringList>

namespace brimlux::tools {

class Rig;

/// Lets a random user loose on a launched rig: taps, drags, pinches, typing, Back, resizes and pauses. It
/// favours the controls that it has tried least, which leads it to every editor.
///
/// Afterwards Back must lead to an edit screen that takes input, and the scratch file must hold the model's
/// picture. Returns the classes of the editors that were applied.
Result<QStringList> runMonkey(Rig& rig, std::uint64_t seed, int steps);

}
