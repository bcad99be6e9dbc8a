#pragma once

#include "platform/graphics/Codecs.h"
#include "platform/net/HttpClient.h"

namespace brimlux::inline lib {

/// The picture that a server answered with, decoded at the size that `options` give.
Result<Ref<Bitmap>> pictureIn(const Result<HttpResponse>& response, const DecodeOptions& options);
/// Writes why no picture came to the trace, under the name of its kind: one that did not arrive, or an
/// answer that was not a picture.
void traceLoadFailure(const Result<HttpResponse>& response, const Error& failure);

/// Fetches one picture over HTTP or HTTPS and reports either `complete` or `ioError`, later. A load ends
/// with its loader.
class URLImageLoader final : public Object {
public:
    /// A larger picture is shrunk to this longest side, in pixels, while it is decoded. One stored at more
    /// than `PHOTOGRAPH_PIXELS` is refused: no server's picture, a thumbnail, a cover or a full photograph,
    /// is larger, and a small file that claims far more would hold the window for seconds.
    explicit URLImageLoader(int maxLongSide) : maxLongSide_(maxLongSide) {}
    ~URLImageLoader() override { request_.cancel(); }

    /// For the whole of the next load, however steadily it progresses.
    void setTimeoutDuration(Duration timeout) { timeout_ = timeout; }
    void loadImage(const QString& imageSrc);

    /// Null until a load completes.
    [[nodiscard]] const Ref<Bitmap>& bmpImage() const { return picture_; }

    Signal<> complete;
    Signal<HttpProgress> progress;
    Signal<> ioError;

private:
    void onLoaded(const Result<HttpResponse>& response);
    void fail();

    int maxLongSide_;
    Duration timeout_ = 10s;
    Ref<Bitmap> picture_;
    HttpCall request_;
    ScopedConnection deadline_;
};

}
