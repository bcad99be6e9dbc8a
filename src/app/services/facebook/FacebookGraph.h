#pragma once

#include "app/data/FacebookData.h"
#include "platform/device/FacebookFacility.h"

/// What the app asks of the Graph API and how it reads the replies, which may have any shape.
namespace brimlux::app::FacebookGraph {

inline constexpr const char* ALBUMS_PATH = "me/albums";
inline constexpr const char* PHOTOS_SUFFIX = "/photos";

/// The build's addresses with an application id.
[[nodiscard]] GraphSettings settingsFor(const QString& appId);

[[nodiscard]] GraphQuery albumsQuery();
[[nodiscard]] GraphQuery photosQuery(const QString& albumId);
[[nodiscard]] GraphQuery imagesQuery(const QString& photoId);

/// What the address of a thumbnail is made from.
struct Thumbnails {
    QUrl apiUrl;
    QString accessToken;

    [[nodiscard]] QString addressOf(const QString& objectId) const;
};

/// These leave out an entry without a usable id, and an album without a cover. They keep the first 64
/// albums and the first 25 photos, in reply order.
Result<FacebookAlbums> albumsIn(const GraphReply& reply, const Thumbnails& thumbnails);
Result<FacebookPhotos> photosIn(const GraphReply& reply, const Thumbnails& thumbnails);

/// The address of the tallest of a photo's images; of several, the first.
Result<QString> tallestImageIn(const GraphReply& reply);

}
