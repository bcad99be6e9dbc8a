#pragma once

#include "platform/core/Result.h"

#include <QSize>

#include <functional>

namespace brimlux::inline platform {

/// What a decoder asks once it has read a picture's header: given the picture's size as it is stored, the
/// size to keep it at, never larger on either side, or an error, and then the decoder stops before it reads a
/// pixel.
using SizeChoice = std::function<Result<QSize>(QSize stored)>;

}
