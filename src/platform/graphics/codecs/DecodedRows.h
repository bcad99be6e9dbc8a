#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Codecs.h"
#include "platform/graphics/kernels/RowReducer.h"

#include <QSizeF>

#include <memory>
#include <optional>

namespace brimlux::inline platform {

/// A picture that cannot be read a row at a time is held whole before it shrinks, up to as many pixels as a
/// camera's photograph has: 96 MiB of them.
constexpr qint64 MAX_WHOLE_PIXELS = PHOTOGRAPH_PIXELS;

/// Takes a decoder's rows, top to bottom, into a bitmap of the size to keep. A picture kept smaller than it
/// is stored is reduced by area as its rows come, so that only a few of them are held at a time.
class DecodedRows {
public:
    /// An error, allocating nothing, unless a bitmap of `stored` pixels could be held. `kept` is bounded by
    /// `stored` on either side. `reach` is how far the rows reach in their own pixels where that is short of
    /// `stored`, as it is for a decoder's reduced rows when the stored size is no multiple of the reduction.
    static Result<std::unique_ptr<DecodedRows>> start(QSize stored, QSize kept, Alpha alpha,
                                                      QSizeF reach = {});

    DecodedRows(QSize stored, Ref<Bitmap> picture, QSizeF reach = {});

    /// Where to decode the next row of the source: `stored.width()` premultiplied pixels.
    [[nodiscard]] std::span<std::uint32_t> next();
    /// Takes the row that `next` gave.
    void add();

    /// Complete once every row of the source has been added.
    [[nodiscard]] const Ref<Bitmap>& picture() const { return picture_; }

private:
    // The reducer's worker may still write into the picture's pixels: so the reducer comes after them,
    // is destroyed before them, and waits for its worker when it is.
    Ref<Bitmap> picture_;
    std::span<std::uint32_t> pixels_;
    int width_;
    int y_ = 0;
    /// Only for a picture that shrinks.
    std::optional<kernels::RowReducer> reducer_;
};

}
