/*
 * Passes the app's Facebook requests to the device's facility and turns its two signals into
 * service events. Sign-in results are dispatched here; replies are sorted by path and handed to
 * the base class, which reads them. Call init before anything that expects an answer, since it
 * connects the signals.
 */
#include "app/services/facebook/FacebookNativeService.h"

#include "app/events/FacebookServiceEvent.h"
#include "app/services/facebook/FacebookGraph.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/device/SocialSharing.h"

namespace brimlux::app {
namespace {

FacebookServiceEvent::Type eventTypeOf(SignInOutcome outcome) {
    if (outcome == SignInOutcome::SignedIn)
        return FacebookServiceEvent::LOGIN_COMPLETE;
    return outcome == SignInOutcome::Canceled ? FacebookServiceEvent::LOGIN_CANCELED
                                              : FacebookServiceEvent::LOGIN_FAILED;
}

}

FacebookNativeService::FacebookNativeService(Context& context)
    : FacebookService(context), facility_(Device::current().socialSharing()->facebook()) {}

void FacebookNativeService::init(const QString& appId) {
    // Connected before the start, so that a notice sent while the facility starts is not missed.
    facility_.signInEnded.connect(*this, &FacebookNativeService::onSignInEnded);
    facility_.replied.connect(*this, &FacebookNativeService::onReplied);
    facility_.start(FacebookGraph::settingsFor(appId));
}

void FacebookNativeService::loadAlbums() {
    facility_.request(FacebookGraph::albumsQuery());
}

void FacebookNativeService::loadPhotos(const QString& albumId) {
    facility_.request(FacebookGraph::photosQuery(albumId));
}

void FacebookNativeService::loadHiResPhoto(const QString& photoId) {
    const GraphQuery query = FacebookGraph::imagesQuery(photoId);
    // A photo's path is only its id, with no fixed part to recognise it by, so it is remembered.
    // This is done before the request, in case the reply comes during the call.
    hiResPhotoPath_ = query.path;
    facility_.request(query);
}

void FacebookNativeService::onSignInEnded(SignInOutcome outcome) {
    const FacebookServiceEvent::Type type = eventTypeOf(outcome);
    TRACE << "[FacebookNativeService] " << QLatin1StringView(type.name.data(), std::ssize(type.name));
    dispatch(FacebookServiceEvent{type});
}

// The order matters: the path of a post ends as that of an album's photos does.
void FacebookNativeService::onReplied(const QString& path, const GraphReply& reply) {
    TRACE << "[FacebookNativeService] " << (reply ? "Reply for " : "Request failed: ") << path;
    // Until a photo is asked for, the stored path is unset and equals no reply's path. A later
    // request replaces it, so the reply for an earlier photo, say "42", matches no branch and is
    // only traced.
    if (path == hiResPhotoPath_)
        onImagesReply(reply);
    else if (path == FacebookFacility::POST_PATH)
        onPostReply(reply);
    else if (path == FacebookGraph::ALBUMS_PATH)
        onAlbumsReply(reply);
    else if (path.contains(FacebookGraph::PHOTOS_SUFFIX))
        onPhotosReply(reply);
}

}
