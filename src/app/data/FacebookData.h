#pragma once

#include <QString>

#include <vector>

namespace brimlux::app {

/// One album of the signed-in user. Thumbnail addresses carry the access token: never trace their query.
struct FacebookAlbumData {
    /// Of the cover's thumbnail.
    QString imageUrl;
    QString name;
    QString id;
};

/// One photo of an album.
struct FacebookPhotoData {
    /// Of the thumbnail.
    QString imageUrl;
    QString id;
};

using FacebookAlbums = std::vector<FacebookAlbumData>;
using FacebookPhotos = std::vector<FacebookPhotoData>;

}
