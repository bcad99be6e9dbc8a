/*
 * Passes sign-ins, queries and photos on to the current `GraphClient` and turns its callbacks into
 * the signals `signInEnded` and `replied`. A sign-in or a photo first gets a new web view, held in
 * `page_`.
 */
#include "platform/net/graph/GraphFacebookFacility.h"

#include "platform/device/Device.h"
#include "platform/device/WebView.h"
#include "platform/graphics/Codecs.h"
#include "platform/net/graph/GraphClient.h"

namespace brimlux::inline platform {
namespace {

constexpr int JPEG_QUALITY = 90;

}

// An error in the settings is not reported here; it shows when a later sign-in ends as failed.
void GraphFacebookFacility::start(const GraphSettings& settings) {
    GraphClient::current().start(settings, {});
}

void GraphFacebookFacility::signIn(const QString& permissions) {
    GraphClient::current().signIn(permissions.split(','), freshPage(),
                                  {*this, [this](SignInOutcome outcome) { signInEnded.emit(outcome); }});
}

bool GraphFacebookFacility::isSignedIn() const {
    return GraphClient::current().isSignedIn();
}

QString GraphFacebookFacility::accessToken() const {
    return GraphClient::current().accessToken();
}

void GraphFacebookFacility::request(const GraphQuery& query) {
    GraphClient::current().request(query, noticeOf(query.path));
}

// The picture is encoded as the lambda is made, before any permission is asked for, so the upload
// does not depend on the bitmap afterwards. A failed encoding is reported only once the permission
// step has ended.
void GraphFacebookFacility::postPhoto(const QString& message, const Bitmap& picture) {
    // Whatever the user answers: without the permission it is the server that refuses.
    const auto upload = [this, message, jpeg = encodeJpeg(picture, JPEG_QUALITY)] {
        if (jpeg)
            GraphClient::current().postPhoto(message, "photo.jpg", *jpeg, noticeOf(POST_PATH));
        else
            replied.emit(POST_PATH, jpeg.error());
    };
    GraphClient::current().requestPermissions({GraphClient::PUBLISH}, freshPage(), {*this, upload});
}

// The reference is to `page_` itself, and the next call puts another view in it.
const Ref<WebView>& GraphFacebookFacility::freshPage() {
    if (page_)
        page_->dismiss();
    return page_ = Device::current().createWebView();
}

Callback<const GraphReply&> GraphFacebookFacility::noticeOf(const QString& path) {
    return {*this, [this, path](const GraphReply& reply) { replied.emit(path, reply); }};
}

}
