/*
 * Keeps pictures as `QImage`s in one of two 32-bit formats without gaps between rows, which is
 * what lets their pixels be handed out as one flat span. Blank bitmaps come from `tryAllocate`,
 * and `fromImage` brings other images into the same form. Edits announce `changed` before any
 * pixel is touched, and Qt's copy-on-write keeps clones apart.
 */
#include "platform/graphics/Bitmap.h"

#include <sys/mman.h>

#include <new>

namespace brimlux::inline platform {
namespace {

QImage::Format formatFor(Alpha alpha) {
    return alpha == Alpha::Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

std::uint32_t storedForm(Argb color, Alpha alpha) {
    // For a transparent bitmap, half-opaque red 0x80FF0000 is stored as 0x80800000.
    return alpha == Alpha::Opaque ? opaque(color) : qPremultiply(color);
}

// A camera's picture gets fresh memory, and touching that 4 KiB at a time costs a good part of its decoding.
void preferHugePages(QImage& image) {
    constexpr std::size_t HUGE_PAGE = 2 << 20;
    constexpr std::size_t WORTHWHILE = 16 * HUGE_PAGE;
    void* start = image.bits();
    auto length = static_cast<std::size_t>(image.sizeInBytes());
    // `std::align` moves `start` up to a 2 MiB boundary and takes the skipped bytes off `length`,
    // which is then cut to whole huge pages. The threshold is 32 MiB: a picture of 4000 x 3000
    // takes 48 million bytes and qualifies, one of 1920 x 1080 does not. The result is ignored
    // because this is only a hint.
    if (length >= WORTHWHILE && std::align(HUGE_PAGE, HUGE_PAGE, start, length))
        ::madvise(start, length - length % HUGE_PAGE, MADV_HUGEPAGE);
}

std::size_t pixelCount(const QImage& image) {
    return static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height());
}

}

Result<Ref<Bitmap>> Bitmap::tryCreate(QSize size, Alpha alpha, Argb fill) {
    auto bitmap = tryAllocate(size, alpha);
    if (bitmap)
        (*bitmap)->image_.fill(storedForm(fill, alpha));
    return bitmap;
}

Ref<Bitmap> Bitmap::create(QSize size, Alpha alpha, Argb fill) {
    auto bitmap = allocate(size, alpha);
    bitmap->image_.fill(storedForm(fill, alpha));
    return bitmap;
}

Result<Ref<Bitmap>> Bitmap::tryAllocate(QSize size, Alpha alpha) {
    QImage image = isPossibleSize(size) ? QImage(size, formatFor(alpha)) : QImage();
    // Null covers both an impossible size and a failed allocation.
    if (image.isNull())
        return Error{QString("Cannot make a bitmap of %1 x %2").arg(size.width()).arg(size.height())};
    preferHugePages(image);
    return std::make_shared<Bitmap>(Key{}, std::move(image));
}

Ref<Bitmap> Bitmap::allocate(QSize size, Alpha alpha) {
    auto bitmap = tryAllocate(size.expandedTo({1, 1}), alpha);
    if (!bitmap)
        throw std::bad_alloc();
    return std::move(*bitmap);
}

Ref<Bitmap> Bitmap::fromImage(QImage image) {
    image.convertTo(formatFor(image.hasAlphaChannel() ? Alpha::Transparent : Alpha::Opaque));
    // An image may wrap memory with longer rows, say 512 bytes for 100 pixels. The copy has rows
    // of 400, as `pixels` requires.
    if (image.bytesPerLine() != image.width() * qsizetype{sizeof(std::uint32_t)})
        image = image.copy();
    image.setDevicePixelRatio(1);
    return std::make_shared<Bitmap>(Key{}, std::move(image));
}

Ref<Bitmap> Bitmap::clone() const {
    return std::make_shared<Bitmap>(Key{}, image_);
}

Argb Bitmap::pixel(int x, int y) const {
    if (!rect().contains(x, y))
        return TRANSPARENT;
    return qUnpremultiply(pixels()[static_cast<std::size_t>(y) * width() + x]);
}

void Bitmap::setPixel(int x, int y, Argb color) {
    fillRect({x, y, 1, 1}, color);
}

void Bitmap::fillRect(QRect area, Argb color) {
    // An empty area must stop here, since `editImage` takes a null one to mean the whole bitmap.
    if (area.isEmpty() || !area.intersects(rect()))
        return;
    area &= rect();
    QImage& image = editImage(area);
    // Qt fills with vector instructions, and the stage does this for every pixel that it repaints.
    auto* corner = reinterpret_cast<std::uint32_t*>(image.scanLine(area.top())) + area.left();
    // This temporary image borrows the pixels from `corner` on. Keeping the full row length makes
    // it step over those beside the area.
    QImage(reinterpret_cast<uchar*>(corner), area.width(), area.height(), image.bytesPerLine(),
           image.format())
        .fill(storedForm(color, alpha()));
}

void Bitmap::assign(const Bitmap& other) {
    // The union also covers what a smaller picture leaves behind: going from 100 x 50 to 50 x 100
    // announces 100 x 100.
    changed.emit(rect() | other.rect());
    image_ = other.image_;
}

std::span<const std::uint32_t> Bitmap::pixels() const {
    return {reinterpret_cast<const std::uint32_t*>(image_.constBits()), pixelCount(image_)};
}

std::span<std::uint32_t> Bitmap::editPixels() {
    return {reinterpret_cast<std::uint32_t*>(editImage().bits()), pixelCount(image_)};
}

std::span<std::uint32_t> Bitmap::overwritePixels(QSize size) {
    changed.emit(rect() | QRect({}, size));
    // Calling `bits` on shared pixels would copy them only to be overwritten, so new memory is
    // taken instead.
    if (size != image_.size() || !image_.isDetached())
        image_ = allocate(size, alpha())->image_;
    return {reinterpret_cast<std::uint32_t*>(image_.bits()), pixelCount(image_)};
}

QImage& Bitmap::editImage(QRect area) {
    changed.emit(area.isNull() ? rect() : area);
    return image_;
}

}
