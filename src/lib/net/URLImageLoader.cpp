#include "lib/net/URLImageLoader.h"

#include "platform/core/Timer.h"
#include "platform/core/Trace.h"

namespace brimlux::inline lib {

Result<Ref<Bitmap>> pictureIn(const Result<HttpResponse>& response, const DecodeOptions& options) {
    if (!response)
        return response.error();
    if (!response->isSuccess())
        return Error{QString("HTTP status %1").arg(response->status)};
    return decodePicture(response->body, options);
}

void traceLoadFailure(const Result<HttpResponse>& response, const Error& failure) {
    const bool arrived = response && response->isSuccess();
    TRACE << (arrived ? "[ImageLoader] onError: " : "[ImageLoader] ioErrorHandler: ") << failure.message;
}

void URLImageLoader::loadImage(const QString& imageSrc) {
    deadline_ = after(timeout_, *this, [this, imageSrc] {
        TRACE << "[ImageLoader] Image Load Timed Out (" << traceableUrl(imageSrc) << ")";
        fail();
    });
    HttpRequest request = HttpRequest::get(imageSrc);
    request.timeout = timeout_;
    request_.cancel();
    request_ = HttpClient::current().send(request, {*this, &URLImageLoader::onLoaded});
    request_.onProgress(*this, [this](HttpProgress arrived) { progress.emit(arrived); });
}

void URLImageLoader::onLoaded(const Result<HttpResponse>& response) {
    const Result<Ref<Bitmap>> picture =
        pictureIn(response, {.maxLongSide = maxLongSide_, .maxPixels = PHOTOGRAPH_PIXELS});
    if (!picture) {
        traceLoadFailure(response, picture.error());
        return fail();
    }
    deadline_.disconnect();
    picture_ = *picture;
    complete.emit();
}

void URLImageLoader::fail() {
    deadline_.disconnect();
    request_.cancel();
    picture_.reset();
    ioError.emit();
}

}
