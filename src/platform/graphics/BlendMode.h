#pragma once

namespace brimlux::inline platform {

/// How what is drawn combines with what lies beneath it.
enum class BlendMode { Normal, Multiply, Overlay, Add, Subtract, Screen, Erase };

}
