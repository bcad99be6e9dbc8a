// Any bytes as a Graph server's answer, and as the address on which the sign-in page ends.

#include "Fuzzer.h"
#include "app/services/facebook/FacebookGraph.h"
#include "platform/net/graph/GraphReplies.h"

namespace brimlux::fuzz {
namespace {

// A thumbnail's address carries the token, so no id may steer it elsewhere.
void checkThumbnail(const QString& address) {
    const QUrl url = QUrl(address).adjusted(QUrl::NormalizePathSegments);
    const QStringList path = url.path(QUrl::FullyEncoded).split('/');
    require(url.host() == "graph.example" && path.size() == 4 && path[1] == "v1" && path[3] == "picture" &&
                url.query() == "type=normal&access_token=token",
            "an id is one segment of the thumbnail's path");
}

}

// A parsed answer, the lists made of it and the address read from it are a few copies of its text, at two
// bytes a character. Qt's parser also holds some 128 bytes for each array or object open around the one
// that it reads, and refuses an answer nested more than 1024 deep.
const Allowance ALLOWANCE{.perInputByte = 64, .besides = (64 << 10) + 1024 * 128};

void consume(const QByteArray& input) {
    using namespace app::FacebookGraph;

    const GraphReply reply = readGraphAnswer(input).reply;
    const Thumbnails thumbnails{QUrl("https://graph.example/v1"), "token"};
    if (const auto albums = albumsIn(reply, thumbnails)) {
        for (const auto& album : *albums)
            checkThumbnail(album.imageUrl);
    }
    if (const auto photos = photosIn(reply, thumbnails)) {
        for (const auto& photo : *photos)
            checkThumbnail(photo.imageUrl);
    }
    std::ignore = tallestImageIn(reply);

    const SignInAnswer answer = readSignInAnswer(QUrl(QString::fromUtf8(input)), "s1");
    require((answer.outcome == SignInOutcome::SignedIn) != answer.accessToken.isEmpty(),
            "a sign-in and a token come together");
}

}
