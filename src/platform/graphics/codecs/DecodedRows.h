#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/kernels/RowReducer.h"

#include <functional>
#include <memory>
#include <optional>

namespace brimlux::inline platform {

/// Given a picture's size as it is stored, the size to keep it at: never larger on either side.
using SizeChoice = std::function<QSize(QSize stored)>;

/// A picture that cannot be read a row at a time is held whole before it shrinks, up to this many pixels:
/// 128 MiB of them, more than a photograph of 24 megapixels.
constexpr qint64 MAX_WHOLE_PIXELS = qint64{1} << 25;

/// Takes a decoder's rows, top to bottom, into a bitmap of the size to keep. A picture kept smaller than it
/// is stored is reduced by area as its rows come, so that only a few of them are held at a time.
class DecodedRows {
public:
    /// An error, allocating nothing, unless a bitmap of `stored` pixels could be held. `kept` is bounded by
    /// `stored` on either side.
    static Result<std::unique_ptr<DecodedRows>> start(QSize stored, QSize kept, Alpha alpha);

    DecodedRows(QSize stored, Ref<Bitmap> picture);

    /// Where to decode the next row of the source: `stored.width()` premultiplied pixels.
    [[nodiscard]] std::span<std::uint32_t> next();
    /// Takes the row that `next` gave.
    void add();

    /// Complete once every row of the source has been added.
    [[nodiscard]] const Ref<Bitmap>& picture() const { return picture_; }

private:
    Ref<Bitmap> picture_;
    std::span<std::uint32_t> pixels_;
    int width_;
    int y_ = 0;
    /// Only for a picture that shrinks.
    std::optional<kernels::RowReducer> reducer_;
};

}
