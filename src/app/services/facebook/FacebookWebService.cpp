/*
 * Signs the user in, posts photos and loads albums through the shared GraphClient, and passes the
 * replies to the handlers inherited from FacebookService. Sign-in and the permission request each
 * run in a web view, and the service holds one at most: freshWebView() dismisses the last page
 * before it makes the next. The results of start-up and sign-in meet in hasAuthError_, which
 * isAuthenticated() weighs together with the client's own state.
 */
#include "app/services/facebook/FacebookWebService.h"

#include "app/events/FacebookServiceEvent.h"
#include "app/services/facebook/FacebookGraph.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/device/WebView.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Codecs.h"
#include "platform/net/graph/GraphClient.h"
#include "platform/storage/Files.h"

namespace brimlux::app {
namespace {

constexpr int JPEG_QUALITY = 90;
constexpr const char* UPLOAD_NAME = "tmp.jpg";

}

void FacebookWebService::init(const QString& appId) {
    // A failed start keeps isAuthenticated() false, even if the client reports a signed-in user,
    // until a later sign-in succeeds and clears the flag.
    GraphClient::current().start(FacebookGraph::settingsFor(appId),
                                 {*this, [this](const Result<>& started) { hasAuthError_ = !started; }});
    // By then the owner of the view port has laid itself out.
    Stage::current().resized.connect(*this, [this] {
        if (webView_)
            after(0ms, *this, &FacebookWebService::placeWebView);
    });
}

void FacebookWebService::authenticate(const QString& permissions) {
    const auto onAnswer = [this](SignInOutcome outcome) {
        if (outcome != SignInOutcome::SignedIn)
            return dispatch(FacebookServiceEvent{FacebookServiceEvent::LOGIN_CANCELED});
        hasAuthError_ = false;
        dispatch(FacebookServiceEvent{FacebookServiceEvent::LOGIN_COMPLETE});
    };
    GraphClient::current().signIn(permissions.split(','), freshWebView(), {*this, onAnswer});
}

// The picture is cloned into the callback because the answer comes later, when the caller's bitmap
// may have changed or gone.
void FacebookWebService::postPhoto(const QString& message, const Bitmap& picture) {
    // Whatever the user answers: without the permission it is the server that refuses.
    GraphClient::current().requestPermissions(
        {GraphClient::PUBLISH}, freshWebView(),
        {*this, [this, message, copy = picture.clone()] { upload(message, *copy); }});
}

void FacebookWebService::loadAlbums() {
    GraphClient::current().request(FacebookGraph::albumsQuery(), {*this, &FacebookWebService::onAlbumsReply});
}

void FacebookWebService::loadPhotos(const QString& albumId) {
    GraphClient::current().request(FacebookGraph::photosQuery(albumId),
                                   {*this, &FacebookWebService::onPhotosReply});
}

void FacebookWebService::loadHiResPhoto(const QString& photoId) {
    GraphClient::current().request(FacebookGraph::imagesQuery(photoId),
                                   {*this, &FacebookWebService::onImagesReply});
}

bool FacebookWebService::isAuthenticated() const {
    return !hasAuthError_ && GraphClient::current().isSignedIn();
}

void FacebookWebService::cleanup() {
    // The member is emptied before the page is dismissed, so a handler that calls back into
    // cleanup() meanwhile finds nothing left to dismiss.
    if (const Ref<WebView> page = std::exchange(webView_, nullptr))
        page->dismiss();
    else
        TRACE << "[FacebookWebService] There is no web view to clean up";
}

QString FacebookWebService::accessToken() const {
    return GraphClient::current().accessToken();
}

const Ref<WebView>& FacebookWebService::freshWebView() {
    if (webView_)
        cleanup();
    webView_ = Device::current().createWebView();
    placeWebView();
    return webView_;
}

void FacebookWebService::placeWebView() {
    // The page is tested again here because it may have been cleaned up between a resize and the
    // deferred call. The intersection keeps the page on the stage: on a stage 400 wide, a port
    // that starts at 300 and is 200 wide is cut to 100.
    if (webView_ && viewPort_)
        webView_->setViewPort(*viewPort_ & Stage::current().rect());
}

void FacebookWebService::upload(const QString& message, const Bitmap& picture) {
    const QString path = Device::current().folders().applicationStorage + '/' + UPLOAD_NAME;
    const Result<QByteArray> jpeg = encodeJpeg(picture, JPEG_QUALITY);
    // A failed encoding and a failed write end the same way: the error goes to onPostReply() as if
    // it were the server's reply, and nothing is sent.
    if (const Result<> written = jpeg ? replaceFile(path, *jpeg) : jpeg.error(); !written)
        return onPostReply(written.error());
    const auto onAnswer = [this, path](const GraphReply& reply) {
        // The file goes whether the post succeeded or not, and a failed removal is ignored so that
        // the reply is still reported.
        std::ignore = removeFile(path);
        onPostReply(reply);
    };
    GraphClient::current().postPhoto(message, UPLOAD_NAME, *jpeg, {*this, onAnswer});
}

}
