#pragma once

#include <functional>

namespace brimlux::inline platform {
class TextField;
}

namespace brimlux::app {

/// Gives the field the largest font size from `smallest` to `largest` at which `fits` holds, and returns
/// true; when there is none, gives it `smallest`. What fits at one size must fit at every smaller one.
///
/// Each trial lays the whole text out, so the range is halved rather than walked, and a text that is far too
/// long costs a single trial.
bool fitFontSize(TextField& field, int smallest, int largest, const std::function<bool()>& fits);

}
