#pragma once

#include "platform/graphics/Bitmap.h"
#include "support/LoopbackServer.h"

namespace brimlux::test {

/// The parts of a multipart request, by field name. Empty unless the body is well-formed.
[[nodiscard]] QMap<QByteArray, QByteArray> formPartsOf(const LoopbackServer::Request& request);

/// Plays the Graph API and its sign-in page for one user, and refuses whatever lacks their token.
///
/// The user has the albums "Summer" and "Winter". "Summer" holds the photos "p1" and "p2".
class FakeFacebook final : public LoopbackServer {
public:
    static constexpr const char* APP_ID = "4711";
    /// Full of what needs escaping.
    static constexpr const char* TOKEN = "s3cret&to+ken=/";

    struct Post {
        QString message;
        QByteArray file;
        Ref<Bitmap> picture;
    };

    /// `photo` is the full size of "p2".
    explicit FakeFacebook(const Bitmap& photo);

    /// Points the run's build settings here.
    void configure() const;

    /// Gives the user `count` albums, whose covers take these in turn. The first is "Summer".
    void serveAlbums(int count, const QByteArrayList& covers);
    /// Fills "Summer" with `count` photos. The first 25 have this thumbnail.
    void servePhotos(int count, const QByteArray& thumbnail);

    /// The address with which the sign-in page answers that request, and a page that links to an address.
    [[nodiscard]] static QByteArray grantFor(const Request& signIn);
    [[nodiscard]] static Response pageLinkingTo(const QByteArray& address);

    [[nodiscard]] std::vector<Request> requestsFor(const QString& path) const;
    /// The permissions asked for by each visit to the sign-in page.
    [[nodiscard]] QStringList scopes() const;
    [[nodiscard]] const std::vector<Post>& posts() const { return posts_; }

private:
    void serveToUser(const QString& path, const QByteArray& body);
    [[nodiscard]] Response takePost(const Request& request);

    std::vector<Post> posts_;
};

}
