/*
 * A decoder asks for a row, writes it, then adds it. At full size that row lies in the bitmap
 * itself; for a smaller picture it comes from the reducer, which is given the bitmap's rows to
 * write its results into.
 */
#include "platform/graphics/codecs/DecodedRows.h"

namespace brimlux::inline platform {

Result<std::unique_ptr<DecodedRows>> DecodedRows::start(QSize stored, QSize kept, Alpha alpha, QSizeF reach) {
    if (!Bitmap::isPossibleSize(stored))
        return Error{"The picture's header is damaged or claims too many pixels"};
    auto picture = Bitmap::tryAllocate(kept.boundedTo(stored).expandedTo({1, 1}), alpha);
    if (!picture)
        return picture.error();
    return std::make_unique<DecodedRows>(stored, std::move(*picture), reach);
}

DecodedRows::DecodedRows(QSize stored, Ref<Bitmap> picture, QSizeF reach)
    : picture_(std::move(picture)), pixels_(picture_->editPixels()), width_(stored.width()) {
    if (picture_->size() == stored)
        return;
    // The share of the last column or row that the rows reach into.
    const auto lastShare = [](double along, int length) {
        // A reach of 12.5 in 13 columns gives the last one a share of 0.5. A reach that does not
        // end within the last pixel, such as the default QSizeF of -1 by -1, counts it whole.
        return along > length - 1 && along < length ? along - (length - 1) : 1.0;
    };
    reducer_.emplace(kernels::RowReducer::Source{stored.width(), stored.height(),
                                                 lastShare(reach.width(), stored.width()),
                                                 lastShare(reach.height(), stored.height())},
                     kernels::Rows(pixels_, picture_->width()));
}

std::span<std::uint32_t> DecodedRows::next() {
    // Without a reducer the offset moves only in `add`, so asking twice gives the same row.
    return reducer_ ? reducer_->next() : pixels_.subspan(static_cast<std::size_t>(y_) * width_, width_);
}

void DecodedRows::add() {
    if (reducer_)
        reducer_->add();
    ++y_;
}

}
