#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/codecs/SizeChoice.h"

#include <QByteArrayView>

namespace brimlux::inline platform {

/// Decodes the first frame of a GIF, in its place on the logical screen, at the size that `keep` chooses,
/// reduced by area as its rows come. The screen grows to hold a frame that reaches past it. What the frame
/// leaves uncovered is the background colour, or clear when the frame has a transparent colour. An
/// interlaced frame is held whole, one byte a pixel, and is an error beyond `MAX_WHOLE_PIXELS`. A frame cut
/// short or damaged, or whose codes far outnumber its pixels, is an error; a file cut after the frame's last
/// block of pixels opens.
Result<Ref<Bitmap>> decodeGif(QByteArrayView bytes, const SizeChoice& keep);

}
