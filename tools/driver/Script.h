#pragma once

#include "platform/core/Result.h"

namespace brimlux::tools {

class Rig;

/// Runs the lines of a script on a launched rig, up to the first that fails, which the error names. Empty
/// lines and lines that start with '#' are skipped.
Result<> runScript(Rig& rig, const QString& script);

/// A line for each command of the language.
[[nodiscard]] QString scriptHelp();

}
