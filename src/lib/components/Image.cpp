#include "lib/components/Image.h"

#include "lib/net/URLImageLoader.h"
#include "platform/core/Runtime.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/graphics/Compositing.h"

namespace brimlux::inline lib {
namespace {

/// Pixels on the longer side of a picture from the network whose view says nothing smaller: as many as the
/// app ever edits. It also bounds a cover for a picture of an extreme shape, most of which would be cut off.
constexpr int MAX_SIDE = 2048;

/// A reply may be sent at up to twice the view's side and at up to 4 bytes a pixel, as much as a PNG or a
/// lossless WebP of noise, a JPEG at full quality or a GIF of noise take. At the usual 2 bits a pixel of a
/// photograph's JPEG, that lets a picture of 8 times the view's side through.
constexpr qint64 REPLY_BYTES_PER_SHOWN_PIXEL = 16;
/// How many times the view's own time-out its request may take.
constexpr int LATE_PICTURE_PATIENCE = 2;
/// Besides the pixels: the headers, a colour profile, and the metadata of a camera with its preview.
constexpr qint64 REPLY_BYTES_BESIDES = qint64{256} << 10;

QSize wholePixels(QSizeF viewSize) {
    return {static_cast<int>(std::ceil(viewSize.width())), static_cast<int>(std::ceil(viewSize.height()))};
}

/// The most that a reply for a view of this size can need, however it is compressed: a thumbnail's tile
/// needs a few mebibytes, not the tens that any picture may take.
qint64 replyBytesFor(QSizeF viewSize) {
    const QSize box = wholePixels(viewSize);
    constexpr qint64 MOST_SHOWN = qint64{MAX_SIDE} * MAX_SIDE;
    const qint64 shown =
        box.isEmpty() ? MOST_SHOWN : std::min(qint64{box.width()} * box.height(), MOST_SHOWN);
    return REPLY_BYTES_BESIDES + REPLY_BYTES_PER_SHOWN_PIXEL * shown;
}

/// The size that a picture for a view of this size is decoded at: the view's own, never the whole picture.
DecodeOptions decodingFor(QSizeF viewSize, bool covers) {
    const QSize box = wholePixels(viewSize);
    if (box.width() <= 0 || box.height() <= 0)
        return {.maxLongSide = MAX_SIDE, .maxPixels = PHOTOGRAPH_PIXELS};
    const int longSide = std::max(box.width(), box.height());
    if (covers)
        return {.maxLongSide = std::max(longSide, MAX_SIDE), .cover = box, .maxPixels = PHOTOGRAPH_PIXELS};
    return {.maxLongSide = longSide, .maxPixels = PHOTOGRAPH_PIXELS};
}

struct ImageCount {
    int made = 0;
};

/// A side of a picture drawn at its fitted size: no smaller than this, in pixels.
constexpr int LEAST_DRAWN_SIDE = 10;

double snapped(double coordinate) {
    return std::trunc(coordinate + 0.5);
}

}

Image::Image(QString source) : source_(std::move(source)), id_(runState<ImageCount>().made++) {}

void Image::build() {
    removedFromStage.connect(*this, &Image::onRemovedFromStage);
    setSource(std::exchange(source_, {}));
}

void Image::setSource(const QString& url) {
    if (url == source_)
        return;
    source_ = url;
    delay_.disconnect();
    deadline_.disconnect();
    request_.cancel();
    if (url.isEmpty())
        return;
    setBitmapData(nullptr);
    delay_ = after(loadDelay_, *this, &Image::load);
}

// The view keeps the time itself, because a picture that comes late is still worth showing; but not one that
// takes more than twice that time, after which the request is aborted, even off the stage.
void Image::load() {
    HttpRequest request = HttpRequest::get(source_);
    request.timeout = LATE_PICTURE_PATIENCE * timeout_;
    request.maxResponseBytes = replyBytesFor(size_);
    deadline_ = after(timeout_, *this, &Image::onTimedOut);
    request_ = HttpClient::current().send(request, {*this, &Image::onLoaded});
    request_.onProgress(*this, [this](HttpProgress arrived) { progress.emit(arrived); });
}

void Image::onLoaded(const Result<HttpResponse>& response) {
    deadline_.disconnect();
    const Result<Ref<Bitmap>> picture = pictureIn(response, decodingFor(size_, clipsEdges_));
    if (!picture) {
        traceLoadFailure(response, picture.error());
        ioError.emit();
        return;
    }
    setBitmapData(*picture);
    setCacheAsBitmap(true);
    complete.emit();
}

void Image::onTimedOut() {
    TRACE << "[ImageLoader] Image Load Timed Out (" << traceableUrl(source_) << ")";
    ioError.emit();
}

void Image::onRemovedFromStage() {
    if (delay_.isConnected())
        setSource({});
    deadline_.disconnect();
}

Ref<Bitmap> Image::bitmapData() const {
    return bitmap_ ? bitmap_->bitmapData() : nullptr;
}

void Image::setBitmapData(Ref<Bitmap> picture) {
    removeChildren();
    bitmap_ = nullptr;
    if (!picture) {
        fit();
        return;
    }
    sourceData_ = std::move(picture);
    bitmap_ = add<BitmapNode>(sourceData_);
    if (size_.width() <= 0)
        size_.setWidth(sourceWidth());
    if (size_.height() <= 0)
        size_.setHeight(sourceHeight());
    if (autoSizes_)
        setAutoSize(true);
    else
        fit();
}

int Image::sourceWidth() const {
    return sourceData_ ? sourceData_->width() : 0;
}

int Image::sourceHeight() const {
    return sourceData_ ? sourceData_->height() : 0;
}

void Image::setSize(double width, double height) {
    size_ = {width, height};
    fit();
}

void Image::setClipEdges(bool clipsEdges) {
    clipsEdges_ = clipsEdges;
    fit();
}

void Image::setCenterImage(bool isCentered) {
    isCentered_ = isCentered;
    fit();
}

void Image::setUseScrollRect(bool scales) {
    usesScrollRect_ = scales;
    fit();
}

void Image::setAutoSize(bool isOn) {
    autoSizes_ = isOn;
    if (isOn && bitmap_)
        size_ = {bitmap_->width(), bitmap_->height()};
    fit();
}

void Image::setSnapToPixel(bool isOn) {
    snapsToPixel_ = isOn;
    move(x(), y());
}

void Image::move(double x, double y) {
    setPosition(snapsToPixel_ ? snapped(x) : x, snapsToPixel_ ? snapped(y) : y);
}

void Image::match(const Image& other) {
    move(other.x(), other.y());
    setSize(other.size_.width(), other.size_.height());
}

void Image::setCacheAsBitmap(bool isCached) {
    if (!isCacheForcedOff_)
        setCached(isCached);
}

void Image::setForceCacheAsBitmapFalse(bool isForced) {
    isCacheForcedOff_ = isForced;
    if (isForced)
        setCached(false);
}

void Image::fit() {
    const QSizeF box = size_.expandedTo({0, 0});
    setClipRect(clipsEdges_ ? std::optional(QRectF({}, box)) : std::nullopt);
    if (!bitmap_)
        return;
    const double across = box.width() / sourceWidth();
    const double down = box.height() / sourceHeight();
    const double scale = clipsEdges_ ? std::max(across, down) : std::min(across, down);
    if (!usesScrollRect_) {
        drawFitted(box, scale);
        return;
    }
    const QSizeF margin = isCentered_ ? (box - QSizeF(sourceData_->size()) * scale) / 2 : QSizeF(0, 0);
    bitmap_->setBitmapData(sourceData_);
    bitmap_->setScale(scale);
    bitmap_->setPosition(margin.width(), margin.height());
}

// A resize draws the pixels again, from the picture as given.
void Image::drawFitted(QSizeF box, double scale) {
    const auto side = [](double length) { return std::max(LEAST_DRAWN_SIDE, static_cast<int>(length)); };
    const QSize fitted(side(sourceWidth() * scale), side(sourceHeight() * scale));
    QSize drawn = fitted;
    QTransform transform = QTransform::fromScale(scale, scale);
    if (clipsEdges_) {
        drawn =
            QSize(std::max(1, static_cast<int>(box.width())), std::max(1, static_cast<int>(box.height())));
        if (isCentered_)
            transform *= QTransform::fromTranslate((box.width() - fitted.width()) / 2,
                                                   (box.height() - fitted.height()) / 2);
    }
    const Ref<Bitmap> picture = Bitmap::create(drawn, Alpha::Transparent);
    draw(*picture, *sourceData_, {.transform = transform});
    bitmap_->setBitmapData(picture);
    bitmap_->setScale(1);
    bitmap_->setPosition(0, 0);
}

// An empty view that clips already takes touches over its whole rectangle.
Node* Image::hitContent(QPointF /*point*/) {
    return this;
}

}
