/*
 * Draws, copies, mixes and fills 32-bit pixels in place. `draw` clips the mapped outline of the
 * source to the target, opens that area as a `Canvas` and picks a route by the transform: a plain
 * shift, a scaling by rows and columns, a quarter turn followed by that scaling, or QPainter for
 * other angles. Pixels then reach the canvas through `blendRow`, or by plain copy where a shift or
 * a scaling finds that nothing beneath can show. Work is split into bands of rows, and a band
 * writes only its own rows.
 */
#include "platform/graphics/Compositing.h"

#include "platform/graphics/Resample.h"
#include "platform/graphics/Turns.h"
#include "platform/graphics/kernels/Bands.h"
#include "platform/graphics/kernels/BlendRows.h"
#include "platform/graphics/kernels/RowScaler.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace brimlux::inline platform {
namespace {

using kernels::ConstRow;
using kernels::Row;

/// A turned picture drawn smaller than this is averaged down first; interpolation alone would shimmer.
constexpr double MIN_INTERPOLATED_SCALE = 0.75;
/// A turned picture is painted this many rows at a time, into a layer that stays in the cache. With many
/// more, QPainter would hand each fill to threads of its own, on top of ours.
constexpr int LAYER_HEIGHT = 8;

/// A rectangle of a bitmap, opened for writing. Rows count from its top.
class Canvas {
public:
    Canvas(Bitmap& bitmap, QRect area)
        : area_(area), rows_({reinterpret_cast<std::uint32_t*>(bitmap.editImage(area).bits()),
                              static_cast<std::size_t>(bitmap.width()) * bitmap.height()},
                             bitmap.width()) {}

    [[nodiscard]] QRect area() const { return area_; }
    // `y` counts from the top of the area, not of the bitmap, and the row is cut to the area's
    // columns, so its element 0 is the pixel at `area_.left()`.
    [[nodiscard]] Row operator[](int y) const {
        return rows_[area_.top() + y].subspan(area_.left(), area_.width());
    }

    void forEachBand(const std::function<void(int, int)>& work) const {
        kernels::forEachBand(area_.height(), area_.width(), work);
    }

private:
    QRect area_;
    kernels::Rows<std::uint32_t> rows_;
};

/// The pixels of `target` whose centres lie in `bounds`.
QRect coveredArea(const Bitmap& target, const QRectF& bounds) {
    const auto edge = [](double position, int length) {
        // Gives the first pixel whose centre is at or beyond `position`: 2.5 gives 2, whose centre
        // is 2.5, and 2.6 gives 3. Clamping to `length` comes before the cast, so that a huge
        // position cannot overflow the int; a negative one or a NaN gives 0.
        return position > 0 ? static_cast<int>(std::ceil(std::min<double>(position, length) - 0.5)) : 0;
    };
    // This QRect constructor takes the last pixel inside, hence the - 1. A right edge at 5.5 ends
    // the area at pixel 4, and a picture that starts at 5.5 begins at pixel 5, so neighbours
    // neither overlap nor leave a gap.
    return {QPoint(edge(bounds.left(), target.width()), edge(bounds.top(), target.height())),
            QPoint(edge(bounds.right(), target.width()) - 1, edge(bounds.bottom(), target.height()) - 1)};
}

bool isWholeShift(const QTransform& transform) {
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::round(transform.dx()) &&
           transform.dy() == std::round(transform.dy());
}

// Holds for a quarter turn either way, mirrored or not and at any scale: x then comes from y
// alone, and y from x alone.
bool swapsAxes(const QTransform& transform) {
    return qFuzzyIsNull(transform.m11()) && qFuzzyIsNull(transform.m22());
}

// If this holds, the result is the source's own pixels, and the target need not be read.
bool hidesWhatIsBeneath(const Bitmap& source, const kernels::BlendParameters& blend) {
    return source.isOpaque() && blend.mode == BlendMode::Normal && blend.alpha >= 1 && !blend.tint;
}

/// Calls `work(targetRow, sourceRow)` for the rows of `canvas`, with the source's top-left corner at `at`.
void forEachRowPair(const Canvas& canvas, const Bitmap& source, QPoint at, const auto& work) {
    const kernels::Rows from(source.pixels(), source.width());
    // The same area in the source's coordinates: with the canvas at column 10 and `at.x()` at 7,
    // reading starts at column 3. The area must lie within the shifted source, which both callers
    // see to by clipping, for nothing is checked here.
    const QRect part = canvas.area().translated(-at);
    canvas.forEachBand([&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            work(canvas[y], from[part.top() + y].subspan(part.left(), part.width()));
    });
}

void drawShifted(const Canvas& canvas, const Bitmap& source, QPoint at,
                 const kernels::BlendParameters& blend) {
    const bool isCopy = hidesWhatIsBeneath(source, blend);
    forEachRowPair(canvas, source, at, [&](Row to, ConstRow from) {
        if (isCopy)
            std::ranges::copy(from, to.begin());
        else
            kernels::blendRow(to, from, blend);
    });
}

void drawScaled(const Canvas& canvas, const Bitmap& source, const DrawOptions& options,
                const kernels::BlendParameters& blend) {
    const QTransform& transform = options.transform;
    const QRect area = canvas.area();
    const kernels::AxisFilter across(
        {source.width(), transform.m11(), transform.dx(), area.left(), area.width()}, options.smooth);
    const kernels::AxisFilter down(
        {source.height(), transform.m22(), transform.dy(), area.top(), area.height()}, options.smooth);
    const bool isCopy = hidesWhatIsBeneath(source, blend);
    // Estimates the source pixels read for one target row, because a strong reduction costs more
    // in reading than in writing. With source lengths of 4000 and 3000 and 300 rows to fill, that
    // is 40000 a row, though the area may be only 400 wide. The product is taken in 64 bits, and
    // the height is not 0 because `draw` has returned on an empty area.
    const std::size_t sourcePerRow = down.sourceLength() * qint64{across.sourceLength()} / area.height();
    kernels::forEachBand(area.height(), std::max<std::size_t>(area.width(), sourcePerRow),
                         [&](int begin, int end) {
                             // The scaler and the buffer belong to one band, while the two filters
                             // are shared by all bands and only read. A copy is scaled straight
                             // into the canvas and leaves the buffer empty.
                             kernels::RowScaler scaler({source.pixels(), source.width()}, across, down);
                             std::vector<std::uint32_t> scaled(isCopy ? 0 : area.width());
                             for (int y = begin; y < end; ++y) {
                                 scaler.scale(isCopy ? canvas[y] : Row(scaled), y);
                                 if (!isCopy)
                                     kernels::blendRow(canvas[y], scaled, blend);
                             }
                         });
}

/// Turns the pixels first, which is exact, so that only scaling is left to do.
void drawQuarterTurned(const Canvas& canvas, const Bitmap& source, DrawOptions options,
                       const kernels::BlendParameters& blend) {
    // Maps a point (x, y) of the turned picture back to (y, height - x) in the source. QTransform
    // applies the left factor first, so the product leads from turned pixels to the target, and
    // its m12 and m21 come out as good as 0, as `drawScaled` needs.
    const QTransform turnBack(0, -1, 1, 0, 0, source.height());
    options.transform = turnBack * options.transform;
    drawScaled(canvas, *turned(source, 1), options, blend);
}

/// The size at which `source` is fit to be interpolated under `transform`.
QSize sizeForTurning(const Bitmap& source, const QTransform& transform) {
    // `scale` is the length that one source pixel takes on along this axis, whatever the angle. At
    // 0.5 a side of 301 becomes 151; at 0.8 it stays 301 and is left to interpolation. Rounding up
    // keeps a side from reaching 0.
    const auto side = [](int length, double scale) {
        return scale < MIN_INTERPOLATED_SCALE ? static_cast<int>(std::ceil(length * scale)) : length;
    };
    return {side(source.width(), std::hypot(transform.m11(), transform.m12())),
            side(source.height(), std::hypot(transform.m21(), transform.m22()))};
}

void drawOblique(const Canvas& canvas, const Bitmap& source, const DrawOptions& options,
                 const kernels::BlendParameters& blend) {
    const auto picture =
        resized(source, options.smooth ? sizeForTurning(source, options.transform) : source.size());
    const QRect area = canvas.area();
    canvas.forEachBand([&](int begin, int end) {
        QImage layer(area.width(), LAYER_HEIGHT, QImage::Format_ARGB32_Premultiplied);
        for (int top = begin; top < end; top += LAYER_HEIGHT) {
            layer.fill(TRANSPARENT);
            QPainter painter(&layer);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, options.smooth);
            // Moves row `top` of the canvas to row 0 of the layer. `top` counts from the area's
            // own top, so both are subtracted.
            painter.setTransform(options.transform *
                                 QTransform::fromTranslate(-area.left(), -area.top() - top));
            // The picture is stretched over the source's full rectangle, even if it was averaged
            // down before, so the transform needs no correction for its new size.
            painter.drawImage(QRectF(source.rect()), picture->image());
            painter.end();
            // The last layer of a band may be used in part: a band of 20 rows takes layers at 0, 8
            // and 16, and only 4 rows of the third are blended.
            for (int y = top; y < std::min(top + LAYER_HEIGHT, end); ++y) {
                const auto* painted = reinterpret_cast<const std::uint32_t*>(layer.constScanLine(y - top));
                kernels::blendRow(canvas[y], {painted, canvas[y].size()}, blend);
            }
        }
    });
}

}

void draw(Bitmap& target, const Bitmap& source, const DrawOptions& options) {
    const QTransform& transform = options.transform;
    const bool isOblique = transform.type() > QTransform::TxScale && !swapsAxes(transform);
    const QRectF bounds = transform.mapRect(QRectF(source.rect()));
    // An antialiased edge also touches pixels whose centres lie just outside it. A right edge at
    // 10.3 covers part of pixel 10, whose centre is 10.5; the extra half pixel brings it into the
    // area.
    const double softRim = isOblique ? 0.5 : 0;
    const QRect area = coveredArea(target, bounds.adjusted(-softRim, -softRim, softRim, softRim));
    // `isnormal` turns away a transform that flattens the picture to a line or holds a NaN or an
    // infinity. The test on alpha is written so that a NaN fails it too.
    if (area.isEmpty() || !std::isnormal(transform.determinant()) || !(options.alpha > 0))
        return;

    const kernels::BlendParameters blend{options.blendMode, static_cast<float>(options.alpha), options.tint,
                                         target.isOpaque()};
    // Should the two be one bitmap, the clone keeps the old pixels to read from.
    const auto input = source.clone();
    const Canvas canvas(target, area);
    if (isOblique)
        drawOblique(canvas, *input, options, blend);
    else if (swapsAxes(transform))
        drawQuarterTurned(canvas, *input, options, blend);
    else if (isWholeShift(transform))
        drawShifted(canvas, *input, QPointF(transform.dx(), transform.dy()).toPoint(), blend);
    else
        drawScaled(canvas, *input, options, blend);
}

void copyPixels(Bitmap& target, const Bitmap& source, QPoint at) {
    const QRect area = source.rect().translated(at) & target.rect();
    if (area.isEmpty())
        return;
    const auto input = source.clone();
    // Pixels are premultiplied, so setting alpha to full leaves them as they would look over
    // black: 0x80800000, half-transparent red, becomes 0xFF800000.
    const bool dropsAlpha = target.isOpaque() && !source.isOpaque();
    forEachRowPair(Canvas(target, area), *input, at, [=](Row to, ConstRow from) {
        if (dropsAlpha)
            std::ranges::transform(from, to.begin(), opaque);
        else
            std::ranges::copy(from, to.begin());
    });
}

void copyThroughMask(Bitmap& target, const Bitmap& source, const Bitmap& mask) {
    // The shared area starts at the common top-left corner, so row y of the canvas is also row y
    // of the source and the mask.
    const Canvas canvas(target, target.rect() & source.rect() & mask.rect());
    const kernels::Rows from(source.pixels(), source.width());
    const kernels::Rows through(mask.pixels(), mask.width());
    canvas.forEachBand([&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            kernels::mixRow(canvas[y], from[y], through[y], target.isOpaque());
    });
}

void floodFill(Bitmap& target, QPoint start, Argb color) {
    if (!target.rect().contains(start))
        return;
    const kernels::Rows rows(target.editPixels(), target.width());
    const std::uint32_t old = rows[start.y()][start.x()];
    // Colours are compared as they are stored, so the new one is first brought into the target's
    // own form.
    const std::uint32_t fill = target.isOpaque() ? opaque(color) : qPremultiply(color);
    // Without this return a filled pixel would still match `old`, and the loop below would never
    // end.
    if (fill == old)
        return;

    std::vector seeds{start};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        // Neighbours are pushed unchecked, and a pixel may be pushed by several of them; the check
        // here drops those outside the bitmap and those already filled.
        if (!target.rect().contains(seed) || rows[seed.y()][seed.x()] != old)
            continue;
        rows[seed.y()][seed.x()] = fill;
        for (const QPoint step : {QPoint(0, -1), QPoint(0, 1), QPoint(-1, 0), QPoint(1, 0)})
            seeds.push_back(seed + step);
    }
}

}
