#pragma once

#include <QSize>

#include <functional>

namespace brimlux::inline platform {

/// What a decoder asks once it has read a picture's header: given the picture's size as it is stored, the
/// size to keep it at, never larger on either side.
using SizeChoice = std::function<QSize(QSize stored)>;

}
