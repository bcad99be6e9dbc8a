/*
 * Declares the PNG writer that the monkey and the script commands share.
 */
#pragma once

#include "platform/graphics/Bitmap.h"

namespace brimlux::tools {

Result<> writePng(const Bitmap& picture, const QString& path);

}
