/*
 * Handles the replies that a Facebook service receives: each handler reads one kind through
 * FacebookGraph and dispatches either a success or a failure event. Albums and photos are also
 * stored in the main model. A full-size photo takes a second step, because its reply holds only
 * addresses and the picture must then be downloaded.
 */
#include "app/services/facebook/FacebookService.h"

#include "app/MainModel.h"
#include "app/events/FacebookServiceEvent.h"
#include "app/services/facebook/FacebookGraph.h"
#include "lib/data/BuildSettings.h"
#include "lib/net/URLImageLoader.h"

namespace brimlux::app {

void FacebookService::onAlbumsReply(const GraphReply& reply) {
    const auto albums = FacebookGraph::albumsIn(reply, {BuildSettings::current().graphApiUrl, accessToken()});
    if (!albums)
        return dispatch(FacebookServiceEvent{FacebookServiceEvent::ALBUMS_FAILED});
    // Stored before the event, so that a listener already finds the new albums in the model. After
    // a failure the model keeps the old ones.
    get<MainModel>().setFacebookAlbums(*albums);
    dispatch(FacebookServiceEvent{FacebookServiceEvent::ALBUMS_LOADED, *albums});
}

void FacebookService::onPhotosReply(const GraphReply& reply) {
    const auto photos = FacebookGraph::photosIn(reply, {BuildSettings::current().graphApiUrl, accessToken()});
    if (!photos)
        return dispatch(FacebookServiceEvent{FacebookServiceEvent::PHOTOS_FAILED});
    get<MainModel>().setFacebookPhotos(*photos);
    dispatch(FacebookServiceEvent{FacebookServiceEvent::PHOTOS_LOADED, *photos});
}

void FacebookService::onImagesReply(const GraphReply& reply) {
    // Shared by both ways to fail: no usable address in the reply, and an error while downloading.
    const auto fail = [this] { dispatch(FacebookServiceEvent{FacebookServiceEvent::HI_RES_PHOTO_FAILED}); };
    const Result<QString> source = FacebookGraph::tallestImageIn(reply);
    if (!source)
        return fail();
    hiResPhotoLoader_ = make<URLImageLoader>(get<MainModel>().maxSourceSize());
    // Both signals are connected before loading starts, so neither result can be missed.
    hiResPhotoLoader_->ioError.connect(*this, fail);
    hiResPhotoLoader_->complete.connect(*this, [this] {
        // The member is emptied before the event goes out. A listener may ask for another photo at
        // once, and the loader made for it is then not cleared here.
        const Ref<Bitmap> picture = std::exchange(hiResPhotoLoader_, nullptr)->bmpImage();
        dispatch(FacebookServiceEvent{FacebookServiceEvent::HI_RES_PHOTO_LOADED, picture});
    });
    hiResPhotoLoader_->loadImage(*source);
}

void FacebookService::onPostReply(const GraphReply& reply) {
    // Only whether the request succeeded matters; the content of the reply is not read.
    dispatch(FacebookServiceEvent{reply ? FacebookServiceEvent::POST_PHOTO_COMPLETE
                                        : FacebookServiceEvent::POST_PHOTO_FAILED});
}

}
