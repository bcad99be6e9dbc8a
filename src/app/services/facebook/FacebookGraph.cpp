/*
 * Builds the queries for albums, photos and image sizes, and turns the JSON replies into the app's
 * own lists. The readers share listIn, which passes on a failed request and refuses a reply
 * without the expected array, and idOf, which reduces an id to text or to nothing. Nothing is sent
 * from here: the service that owns the connection makes the requests and hands the replies back.
 */
#include "app/services/facebook/FacebookGraph.h"

#include "lib/data/BuildSettings.h"
#include "platform/net/HttpRequest.h"

#include <QJsonArray>

namespace brimlux::app::FacebookGraph {
namespace {

constexpr int MAX_ALBUMS = 64;
/// One default page of the Graph API, however many the server sends: each one costs a request.
constexpr int MAX_PHOTOS = 25;

// Also encodes slashes, so an id remains a single segment of the path.
QString escaped(const QString& id) {
    return QUrl::toPercentEncoding(id);
}

/// Empty for anything but the id of an object. Later versions of the API wrap an id in an object.
QString idOf(const QJsonValue& value) {
    const QJsonValue plain = value.isObject() ? value["id"] : value;
    // An id sent as a number is written out in full digits. A value that is neither number nor
    // text comes out empty and is dropped by the callers.
    const QString id = plain.isDouble() ? QString::number(plain.toInteger()) : plain.toString();
    // No escaping keeps these from meaning something else in a path.
    return id == "." || id == ".." || id == "me" ? QString() : id;
}

Result<QJsonArray> listIn(const GraphReply& reply, const QString& name) {
    if (!reply)
        return reply.error();
    if (const QJsonValue list = reply->value(name); list.isArray())
        return list.toArray();
    return Error{"The reply has no list " + name};
}

}

GraphSettings settingsFor(const QString& appId) {
    const BuildSettings& build = BuildSettings::current();
    return {appId, build.graphApiUrl, build.facebookSignInUrl, build.facebookRedirectUrl};
}

GraphQuery albumsQuery() {
    return {ALBUMS_PATH, {{"limit", QString::number(MAX_ALBUMS)}, {"fields", "id, name, cover_photo"}}};
}

GraphQuery photosQuery(const QString& albumId) {
    return {escaped(albumId) + PHOTOS_SUFFIX};
}

GraphQuery imagesQuery(const QString& photoId) {
    return {escaped(photoId), {{"fields", "images"}}};
}

QString Thumbnails::addressOf(const QString& objectId) const {
    // Used only to compose the address. The access token is part of it, so the result must be
    // handled like the token.
    return HttpRequest::get(withPath(apiUrl, escaped(objectId) + "/picture"),
                            {{"type", "normal"}, {"access_token", accessToken}})
        .url.toString(QUrl::FullyEncoded);
}

Result<FacebookAlbums> albumsIn(const GraphReply& reply, const Thumbnails& thumbnails) {
    const Result<QJsonArray> entries = listIn(reply, "data");
    if (!entries)
        return entries.error();
    FacebookAlbums albums;
    for (const QJsonValue entry : *entries) {
        // The query asks for this limit too, but the reply may be longer. Only albums that were
        // kept count, so entries left out do not use up places.
        if (std::ssize(albums) == MAX_ALBUMS)
            break;
        const QString id = idOf(entry["id"]);
        const QString cover = idOf(entry["cover_photo"]);
        // Both ids are needed: the cover's makes the thumbnail and the album's own leads to its
        // photos.
        if (!id.isEmpty() && !cover.isEmpty())
            albums.push_back({thumbnails.addressOf(cover), entry["name"].toString(), id});
    }
    return albums;
}

Result<FacebookPhotos> photosIn(const GraphReply& reply, const Thumbnails& thumbnails) {
    const Result<QJsonArray> entries = listIn(reply, "data");
    if (!entries)
        return entries.error();
    FacebookPhotos photos;
    for (const QJsonValue entry : *entries) {
        if (std::ssize(photos) == MAX_PHOTOS)
            break;
        if (const QString id = idOf(entry["id"]); !id.isEmpty())
            photos.push_back({thumbnails.addressOf(id), id});
    }
    return photos;
}

Result<QString> tallestImageIn(const GraphReply& reply) {
    const Result<QJsonArray> images = listIn(reply, "images");
    if (!images)
        return images.error();
    double tallest = 0;
    // Stays the answer when the list is empty or no height is above zero.
    Result<QString> source = Error{"No image has a height"};
    for (const QJsonValue image : *images) {
        // A missing or non-numeric height reads as 0 and cannot win. The strict comparison keeps
        // the first of equals: of 480, 960 and 960, the second image is taken.
        if (const double height = image["height"].toDouble(); height > tallest) {
            tallest = height;
            source = image["source"].toString();
        }
    }
    return source;
}

}
