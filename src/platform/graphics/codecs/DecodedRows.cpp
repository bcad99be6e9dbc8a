#include "platform/graphics/codecs/DecodedRows.h"

namespace brimlux::inline platform {

Result<std::unique_ptr<DecodedRows>> DecodedRows::start(QSize stored, QSize kept, Alpha alpha) {
    if (!Bitmap::isPossibleSize(stored))
        return Error{"The picture's header is damaged or claims too many pixels"};
    auto picture = Bitmap::tryAllocate(kept.boundedTo(stored).expandedTo({1, 1}), alpha);
    if (!picture)
        return picture.error();
    return std::make_unique<DecodedRows>(stored, std::move(*picture));
}

DecodedRows::DecodedRows(QSize stored, Ref<Bitmap> picture)
    : picture_(std::move(picture)), pixels_(picture_->editPixels()), width_(stored.width()) {
    if (picture_->size() != stored)
        reducer_.emplace(stored.width(), stored.height(), kernels::Rows(pixels_, picture_->width()));
}

std::span<std::uint32_t> DecodedRows::next() {
    return reducer_ ? reducer_->next() : pixels_.subspan(static_cast<std::size_t>(y_) * width_, width_);
}

void DecodedRows::add() {
    if (reducer_)
        reducer_->add();
    ++y_;
}

}
