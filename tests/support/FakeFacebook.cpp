/*
 * Answers a client's sign-in, album, photo and upload requests from canned data on a loopback
 * server. The constructor sets up the default routes, `serveAlbums` and `servePhotos` serve some
 * of the same paths with other data, and `configure` points the build settings at the server.
 * Uploads depend on earlier traffic: one is accepted if a recorded visit to the sign-in page asked
 * for the permission to publish.
 */
#include "support/FakeFacebook.h"

#include "lib/data/BuildSettings.h"
#include "platform/graphics/Codecs.h"

#include <QRegularExpression>

namespace brimlux::test {
namespace {

constexpr int NUM_PAGED_PHOTOS = 25;

// `refusal(190)` gives status 400 with the body {"error": {"code": 190}}.
LoopbackServer::Response refusal(int code) {
    return {R"({"error": {"code": )" + QByteArray::number(code) + "}}", 400};
}

}

QMap<QByteArray, QByteArray> formPartsOf(const LoopbackServer::Request& request) {
    const QByteArray type = "multipart/form-data; boundary=";
    const QByteArray declared = request.headers.value("content-type");
    const QByteArray delimiter = "\r\n--" + declared.mid(type.size());
    // The first boundary has no line break before it, so one is added to let the same delimiter
    // match it as well as the later ones.
    const QByteArray body = "\r\n" + request.body;
    if (request.method != "POST" || !declared.startsWith(type) || !body.endsWith(delimiter + "--\r\n"))
        return {};
    QMap<QByteArray, QByteArray> parts;
    // Searching from `start + 1` steps past the delimiter of the current part. The closing
    // delimiter ends the last part; the search after it gives -1, which ends the loop.
    for (qsizetype start = 0, end = 0; (end = body.indexOf(delimiter, start + 1)) > 0; start = end) {
        const qsizetype content = body.indexOf("\r\n\r\n", start) + 4;
        const QString head = body.mid(start, content - start);
        // The content stops before the line break that belongs to the next delimiter. A repeated
        // name replaces the earlier part.
        parts[QRegularExpression(" name=\"([^\"]*)\"").match(head).captured(1).toUtf8()] =
            body.mid(content, end - content);
    }
    return parts;
}

FakeFacebook::FakeFacebook(const Bitmap& photo) {
    serve("/dialog/oauth", [](const Request& request) {
        const bool isSound =
            request.field("client_id") == APP_ID && request.field("response_type") == "token";
        return isSound ? pageLinkingTo(grantFor(request)) : Response{.status = 400};
    });
    serveToUser("/v2/me/albums", R"({"data": [{"id": "a1", "name": "Summer", "cover_photo": "p1"},
                                              {"id": "a2", "name": "Without a cover"},
                                              {"id": "a3", "name": "Winter", "cover_photo": "p2"}]})");
    serveToUser("/v2/a1/photos", R"({"data": [{"id": "p1"}, {"id": "p2"}]})");
    serveToUser("/v2/a3/photos", R"({"data": []})");
    // The two addresses are filled in by one call, so a percent sign in the first is not taken for
    // a placeholder. The photo is served under the larger one.
    serveToUser("/v2/p2",
                QString(R"({"images": [{"height": 90, "source": "%1"}, {"height": 900, "source": "%2"}]})")
                    .arg(url("/small.png"), url("/large.png"))
                    .toUtf8());
    const QByteArray png = *encodePng(photo);
    serveToUser("/v2/p1/picture", png);
    serveToUser("/v2/p2/picture", png);
    serve("/large.png", {png});
    // The route holds `this`, so the object must stay where it is while it serves.
    serve("/v2/me/photos", [this](const Request& request) { return takePost(request); });
}

// The first album keeps the id "a1", so `servePhotos` still fills it.
void FakeFacebook::serveAlbums(int count, const QByteArrayList& covers) {
    QByteArrayList albums;
    for (int index = 1; index <= count; ++index) {
        const QByteArray number = QByteArray::number(index);
        albums << R"({"id": "a)" + number + R"(", "name": ")" + (index == 1 ? "Summer" : "Album " + number) +
                      R"(", "cover_photo": "c)" + number + "\"}";
        // `covers` must not be empty if `count` is above 0. With two covers, album 3 takes index
        // (3 - 1) % 2 = 0, the first again.
        serveToUser("/v2/c" + number + "/picture", covers[(index - 1) % covers.size()]);
    }
    serveToUser("/v2/me/albums", R"({"data": [)" + albums.join(',') + "]}");
}

// With a count of 30, all of p1 to p30 are listed, but p26 to p30 get no picture here.
void FakeFacebook::servePhotos(int count, const QByteArray& thumbnail) {
    QByteArray photos = R"({"data": [)";
    for (int index = 1; index <= count; ++index) {
        const QByteArray id = 'p' + QByteArray::number(index);
        photos += R"({"id": ")" + id + (index < count ? "\"}," : "\"}");
        if (index <= NUM_PAGED_PHOTOS)
            serveToUser("/v2/" + id + "/picture", thumbnail);
    }
    serveToUser("/v2/a1/photos", photos + "]}");
}

// These paths must match the routes set up in the constructor.
void FakeFacebook::configure() const {
    BuildSettings& build = BuildSettings::current();
    build.facebookAppId = APP_ID;
    build.graphApiUrl = url("/v2");
    build.facebookSignInUrl = url("/dialog/oauth");
    build.facebookRedirectUrl = url("/signed-in");
}

// The token is escaped because it contains `&` and `=`: left as it is, it would end at its `&`
// when the fragment is split into fields.
QByteArray FakeFacebook::grantFor(const Request& signIn) {
    return signIn.field("redirect_uri").toUtf8() + "#access_token=" + QUrl::toPercentEncoding(TOKEN) +
           "&state=" + signIn.field("state").toUtf8();
}

LoopbackServer::Response FakeFacebook::pageLinkingTo(const QByteArray& address) {
    return {"<a href=\"" + address + "\">Continue</a>"};
}

std::vector<LoopbackServer::Request> FakeFacebook::requestsFor(const QString& path) const {
    std::vector<Request> found = requests();
    std::erase_if(found, [&](const Request& each) { return each.path() != path; });
    return found;
}

QStringList FakeFacebook::scopes() const {
    QStringList scopes;
    for (const Request& visit : requestsFor("/dialog/oauth"))
        scopes << visit.field("scope");
    return scopes;
}

// The body is captured by value, since the route outlives this call.
void FakeFacebook::serveToUser(const QString& path, const QByteArray& body) {
    serve(path, [body](const Request& request) {
        return request.method == "GET" && request.field("access_token") == TOKEN ? Response{body}
                                                                                 : refusal(190);
    });
}

// A malformed form yields no parts, so its token reads as empty and it is refused with 190. The
// token is judged before the picture and the permission, and a refused upload is not added to
// `posts_`.
LoopbackServer::Response FakeFacebook::takePost(const Request& request) {
    const auto parts = formPartsOf(request);
    const Result<Ref<Bitmap>> picture = decodePicture(parts["source"]);
    if (parts["access_token"] != TOKEN)
        return refusal(190);
    if (!picture || !scopes().join(',').contains("publish_stream"))
        return refusal(200);
    posts_.push_back({parts["message"], parts["source"], *picture});
    return {R"({"id": "p3"})"};
}

}
