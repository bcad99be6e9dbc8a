/*
 * Reports how a login, a request for albums or photos, or a post has ended, with the result
 * attached where there is one. A listener goes by the event's type first and then reads the
 * matching alternative of `data`, which holds `monostate` unless the sender fills it.
 */
#pragma once

#include "app/data/FacebookData.h"
#include "platform/core/Event.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::app {

/// An answer of the Facebook service.
struct FacebookServiceEvent : EventOf<FacebookServiceEvent> {
    static constexpr Type LOGIN_COMPLETE{"loginComplete"};
    static constexpr Type LOGIN_FAILED{"loginFailed"};
    // Only a login tells cancelling apart from failing.
    static constexpr Type LOGIN_CANCELED{"loginCanceled"};
    static constexpr Type ALBUMS_LOADED{"albumsLoaded"};
    static constexpr Type ALBUMS_FAILED{"albumsFailed"};
    static constexpr Type PHOTOS_LOADED{"photosLoaded"};
    static constexpr Type PHOTOS_FAILED{"photosFailed"};
    static constexpr Type HI_RES_PHOTO_LOADED{"hiResPhotoLoaded"};
    static constexpr Type HI_RES_PHOTO_FAILED{"hiResPhotoFailed"};
    static constexpr Type POST_PHOTO_COMPLETE{"postPhotoComplete"};
    static constexpr Type POST_PHOTO_FAILED{"postPhotoFailed"};

    /// What one of the three "loaded" types has loaded.
    std::variant<std::monostate, FacebookAlbums, FacebookPhotos, Ref<Bitmap>> data{};
};

}
