#pragma once

#include "platform/core/Result.h"
#include "platform/core/Signal.h"
#include "platform/graphics/Color.h"

#include <QImage>

#include <span>

namespace brimlux::inline platform {

/// Whether a bitmap has an alpha channel. An opaque one stays opaque whatever is done to it.
enum class Alpha { Opaque, Transparent };

/// A picture of 32-bit premultiplied pixels, shared by pointer. Whole-picture work is done by the kernels
/// beside this header.
class Bitmap {
    struct Key {};

public:
    /// The most pixels that a bitmap may have: 1 GiB of them.
    static constexpr qint64 MAX_PIXELS = qint64{1} << 28;

    [[nodiscard]] static constexpr bool isPossibleSize(QSize size) {
        return !size.isEmpty() && qint64{size.width()} * size.height() <= MAX_PIXELS;
    }

    /// For a size that comes from outside: an empty one, or one too large to allocate, is an error.
    static Result<Ref<Bitmap>> tryCreate(QSize size, Alpha alpha = Alpha::Transparent,
                                         Argb fill = TRANSPARENT);

    /// For a size derived from the screen or from another bitmap. A side below 1 becomes 1.
    [[nodiscard]] static Ref<Bitmap> create(QSize size, Alpha alpha = Alpha::Transparent,
                                            Argb fill = TRANSPARENT);

    /// As `tryCreate` and `create`, but the pixels are undefined: for callers that write every one.
    static Result<Ref<Bitmap>> tryAllocate(QSize size, Alpha alpha);
    [[nodiscard]] static Ref<Bitmap> allocate(QSize size, Alpha alpha);

    /// Takes over a non-null image of any format. The bitmap is opaque when the format has no alpha.
    [[nodiscard]] static Ref<Bitmap> fromImage(QImage image);

    Bitmap(Key, QImage image) : image_(std::move(image)) {}

    /// A copy that shares the pixels until either bitmap changes.
    [[nodiscard]] Ref<Bitmap> clone() const;

    [[nodiscard]] int width() const { return image_.width(); }
    [[nodiscard]] int height() const { return image_.height(); }
    [[nodiscard]] QSize size() const { return image_.size(); }
    [[nodiscard]] QRect rect() const { return image_.rect(); }
    [[nodiscard]] bool isOpaque() const { return !image_.hasAlphaChannel(); }
    [[nodiscard]] Alpha alpha() const { return isOpaque() ? Alpha::Opaque : Alpha::Transparent; }

    /// Transparent outside the bitmap.
    [[nodiscard]] Argb pixel(int x, int y) const;
    /// Does nothing outside the bitmap.
    void setPixel(int x, int y, Argb color);

    void fill(Argb color) { fillRect(rect(), color); }
    /// Replaces the pixels, alpha included.
    void fillRect(QRect area, Argb color);

    /// Takes the size, the alpha channel and the pixels of another bitmap, sharing them as `clone` does.
    void assign(const Bitmap& other);

    /// The premultiplied pixels, row after row without gaps.
    [[nodiscard]] std::span<const std::uint32_t> pixels() const;
    /// The same for writing; announces the change. The alpha of an opaque bitmap must stay 255.
    [[nodiscard]] std::span<std::uint32_t> editPixels();
    /// The same for replacing every pixel, at a new size if need be. Pixels shared with another bitmap are
    /// left to it rather than copied, so those returned are undefined unless they were this bitmap's alone.
    [[nodiscard]] std::span<std::uint32_t> overwritePixels(QSize size);

    /// In the format RGB32 when opaque, else ARGB32_Premultiplied.
    [[nodiscard]] const QImage& image() const { return image_; }
    /// The same for painting on; announces a change of `area`, by default of everything.
    [[nodiscard]] QImage& editImage(QRect area = {});

    /// Sent with the area concerned when pixels are about to change in place, so listeners only take note.
    mutable Signal<QRect> changed;

private:
    QImage image_;
};

}
