// The pixel kernels against libvips, OpenCV and QPainter, each with all cores and a target made beforehand.

#include "Fixtures.h"
#include "platform/graphics/Blur.h"
#include "platform/graphics/ColorMatrixFilter.h"
#include "platform/graphics/Compositing.h"
#include "platform/graphics/Convolution.h"
#include "platform/graphics/Resample.h"

#include <QPainter>

#include <opencv2/imgproc.hpp>
#include <vips/vips.h>

namespace brimlux::bench {
namespace {

constexpr int CHANNELS = 4;
// Three box passes come close to a Gaussian; `blurRivals` works out the matching sigma from this
// count and the box width.
constexpr int BLUR_PASSES = 3;
constexpr int BLUR_BOX = 21;
constexpr int WIDE_BLUR_BOX = 200;
constexpr QSize TEXTURE_SIZE{1024, 1024};
constexpr double TEXTURE_ALPHA = 0.6;
// Four rows, each with four channel weights and an offset. The weights of each of the first three
// rows add up to 1, so a grey of 100 comes out as 135, 120 and 100; the last row passes the fourth
// channel through.
constexpr ColorCoefficients SEPIA{0.34, 0.33, 0.33, 0, 35, 0.33, 0.34, 0.33, 0, 20,
                                  0.33, 0.33, 0.34, 0, 0,  0,    0,    0,    1, 0};
// The weights add up to 2 and the sum is divided by 2.2, so flat areas darken slightly: 220
// becomes 200.
constexpr ConvolutionKernel EMBOSS{.weights = {-2, -1, 0, -1, 2, 1, 0, 1, 2}, .divisor = 2.2};

using VipsRef = std::unique_ptr<VipsImage, decltype(&g_object_unref)>;

// Takes over the caller's reference and drops it when the result goes out of scope. Null, which is
// how libvips reports failure, ends the program with the library's message.
VipsRef own(VipsImage* image) {
    if (image == nullptr)
        qFatal("%s", vips_error_buffer());
    return {image, g_object_unref};
}

/// The result of a libvips operation of the form (in, &out, arguments..., nullptr).
VipsRef vips(auto operation, VipsImage* in, auto... arguments) {
    VipsImage* out = nullptr;
    // The return value is not looked at: `out` starts as null, so an operation that fails without
    // setting it is caught by `own`. The last nullptr ends the variable argument list, in which
    // optional settings go as name and value.
    operation(in, &out, arguments..., nullptr);
    return own(out);
}

// Wraps the pixels without copying them, so the bitmap has to outlive the view and everything
// still to be computed from it.
VipsRef vipsView(Bitmap& bitmap) {
    const auto pixels = bitmap.editPixels();
    return own(vips_image_new_from_memory(pixels.data(), pixels.size_bytes(), bitmap.width(), bitmap.height(),
                                          CHANNELS, VIPS_FORMAT_UCHAR));
}

// Height comes before width here. The matrix neither copies nor frees the pixels and takes the
// rows to be packed without gaps. A result of this same size and type is written straight into the
// bitmap; any other would make OpenCV allocate a buffer of its own, and the bitmap would stay as
// it was.
cv::Mat openCvView(Bitmap& bitmap) {
    return {bitmap.height(), bitmap.width(), CV_8UC4, bitmap.editPixels().data()};
}

/// One job, as each library does it from `source` into a picture of the working size.
std::vector<Contender> rivals(const Ref<Bitmap>& source, const std::function<VipsRef(VipsImage*)>& withVips,
                              const std::function<void(const cv::Mat&, cv::Mat)>& withOpenCv) {
    // Made once, outside the timed work. Both lambdas hold a reference to it and to `source`,
    // which keeps the two bitmaps alive after this function returns.
    const auto target = Bitmap::create(WORKING_SIZE);
    return {
        timed("libvips",
              [=] {
                  // libvips works on demand: `withVips` only sets up the pipeline, and the pixels
                  // are computed by this write. Without it next to nothing would be timed.
                  if (vips_image_write(withVips(vipsView(*source).get()).get(), vipsView(*target).get()) != 0)
                      qFatal("%s", vips_error_buffer());
              }),
        timed("OpenCV", [=] { withOpenCv(openCvView(*source), openCvView(*target)); })};
}

// OpenCV gets the whole 4 x 5 matrix and adds its fifth column as offsets; libvips gets the 4 x 4
// part only.
std::vector<Contender> colorMatrixRivals(const Ref<Bitmap>& source) {
    const cv::Matx<double, 4, 5> matrix(SEPIA.data());
    return rivals(
        source,
        [=](VipsImage* in) {
            // The offsets are left out, in libvips' favour: they would take it a further operation.
            const auto factors =
                own(vips_image_new_matrix_from_array(4, 4, matrix.get_minor<4, 4>(0, 0).val, 16));
            // `vips_recomb` gives floating-point pixels, so the cast is needed to get back to the
            // bytes of the target.
            return vips(vips_cast_uchar, vips(vips_recomb, in, factors.get()).get());
        },
        [=](const cv::Mat& in, cv::Mat out) { cv::transform(in, out, matrix); });
}

std::vector<Contender> blurRivals(const Ref<Bitmap>& source) {
    return rivals(
        source,
        [](VipsImage* in) {
            // A box of width n has the variance (n² - 1) / 12, and the variances of successive
            // passes add up. Three passes of 21 give 3 * 440 / 12 = 110, so sigma is about 10.5.
            const double sigma = std::sqrt(BLUR_PASSES * (BLUR_BOX * BLUR_BOX - 1) / 12.0);
            return vips(vips_gaussblur, in, sigma);
        },
        [](const cv::Mat& in, cv::Mat out) {
            // The first pass reads the source and the later ones work in place on the result. The
            // source has to stay untouched, since every run and the other contenders read it too.
            for (int pass = 0; pass < BLUR_PASSES; ++pass)
                cv::blur(pass == 0 ? in : out, out, {BLUR_BOX, BLUR_BOX});
        });
}

std::vector<Contender> convolutionRivals(const Ref<Bitmap>& source) {
    return rivals(
        source,
        [](VipsImage* in) {
            const auto mask = own(vips_image_new_matrix_from_array(3, 3, EMBOSS.weights.data(), 9));
            // libvips divides by the "scale" stored with the mask, whereas `filter2D` has no
            // divisor and gets weights that are already divided.
            vips_image_set_double(mask.get(), "scale", EMBOSS.divisor);
            return vips(vips_conv, in, mask.get(), "precision", VIPS_PRECISION_INTEGER);
        },
        [](const cv::Mat& in, cv::Mat out) {
            cv::filter2D(in, out, -1, cv::Matx33d(EMBOSS.weights.data()) * (1 / EMBOSS.divisor));
        });
}

std::vector<Contender> shrinkRivals(const Ref<Bitmap>& source) {
    return rivals(
        source,
        [](VipsImage* in) {
            // One factor serves both axes, so the height follows from the source's proportions.
            // Without the cast, dividing a smaller width by a larger one would give 0.
            const double scale = static_cast<double>(WORKING_SIZE.width()) / vips_image_get_width(in);
            return vips(vips_resize, in, scale, "kernel", VIPS_KERNEL_LINEAR);
        },
        [](const cv::Mat& in, cv::Mat out) { cv::resize(in, out, out.size(), 0, 0, cv::INTER_AREA); });
}

Budget overlayBudget() {
    const auto target = photograph();
    const auto texture = photograph(TEXTURE_SIZE);
    // Each draw blends into what the target already holds, so both contenders are given this to
    // put the original pixels back; otherwise overlay would pile up on overlay.
    const auto restore = [target, original = photograph()] { copyPixels(*target, *original); };
    const auto stretch = QTransform::fromScale(static_cast<double>(target->width()) / texture->width(),
                                               static_cast<double>(target->height()) / texture->height());
    // Transform, opacity and mode match what `paint` sets on its painter, so a change to one side
    // has to be made on the other.
    const DrawOptions options{.transform = stretch, .alpha = TEXTURE_ALPHA, .blendMode = BlendMode::Overlay};
    const auto paint = [=] {
        QPainter painter(&target->editImage());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(QPainter::CompositionMode_Overlay);
        painter.setOpacity(TEXTURE_ALPHA);
        painter.drawImage(target->rect(), texture->image());
    };
    return {timed(
                "stretched texture in overlay", [=] { draw(*target, *texture, options); }, restore),
            {timed("QPainter", paint, restore)},
            0.33};
}

std::vector<Budget> budgets() {
    // Has to come before any other libvips call, including those that the contenders make when
    // they are timed.
    if (VIPS_INIT("budgets") != 0)
        qFatal("%s", vips_error_buffer());
    // With its cache, libvips would answer a repeated operation from memory.
    vips_cache_set_max(0);

    const auto source = photograph();
    const auto large = photograph(TWELVE_MEGAPIXELS);
    const auto target = photograph();
    const auto blurOf = [=](double box) {
        return timed(QString("blur of %1").arg(box).toStdString(), [=] {
            blur(*target, *source, {box, box, BLUR_PASSES});
        });
    };
    const auto colorMatrix = timed("colour matrix", [=] { applyColorMatrix(*target, *source, SEPIA); });
    const auto convolution = timed("3 x 3 convolution", [=] { convolve(*target, *source, EMBOSS); });
    // Unlike the other kernels this one takes no target, so producing a new picture is part of the
    // time.
    const auto shrink =
        timed("shrinking 12 megapixels", [=] { std::ignore = resized(*large, WORKING_SIZE); });
    // The third entry sets the blur against itself: a box of 200 is more than nine times as wide
    // as one of 21 but may take only 1.5 times as long, so the cost must hardly depend on the
    // width.
    return {
        {colorMatrix, colorMatrixRivals(source), 0.25},
        {blurOf(BLUR_BOX), blurRivals(source), 0.5},
        {blurOf(WIDE_BLUR_BOX), {blurOf(BLUR_BOX)}, 1.5},
        {convolution, convolutionRivals(source), 0.5},
        {shrink, shrinkRivals(large), 0.5},
        overlayBudget(),
    };
}

const BudgetTable TABLE{"kernels", budgets};

}
}
