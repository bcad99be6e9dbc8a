/*
 * Feeds hand-written replies to the readers for the Graph service, the sign-in redirect and the
 * photo host, and checks what they accept. Graph bodies pass through readGraphAnswer first, so a
 * body that is no usable JSON arrives at the list readers as a failed reply. The hostile and
 * broken inputs matter most: ids that look like paths, missing fields, endless lists and half
 * documents.
 */
#include "app/services/TwitterService.h"
#include "app/services/facebook/FacebookGraph.h"
#include "platform/net/graph/GraphReplies.h"

namespace brimlux::app {
namespace {

const FacebookGraph::Thumbnails THUMBNAILS{QUrl("https://graph.example/v2/"), "a&b"};

GraphReply replyOf(const QByteArray& body) {
    return readGraphAnswer(body).reply;
}

// An id with slashes is kept but escaped into one path segment. Escaping would not change ".." or
// "me", which mean something in a path, so those entries are dropped, as are the one without an id
// and the bare 7.
TEST(FacebookGraphTest, IdsFromAReplyCannotLeaveTheirPlaceInAPath) {
    const auto photos = FacebookGraph::photosIn(
        replyOf(
            R"({"data": [{"id": "../me?x=1#"}, {"id": ".."}, {"id": "me"}, {"id": 10150146071831729}, {}, 7]})"),
        THUMBNAILS);
    ASSERT_EQ(photos->size(), 2U);
    EXPECT_EQ(photos->at(0).imageUrl,
              "https://graph.example/v2/..%2Fme%3Fx%3D1%23/picture?type=normal&access_token=a%26b");
    EXPECT_EQ(FacebookGraph::photosQuery(photos->at(0).id).path, "..%2Fme%3Fx%3D1%23/photos");
    // This id is odd and above 2^53, so a double could not hold it: it has to be read as a whole
    // number.
    EXPECT_EQ(photos->at(1).id, "10150146071831729");
}

TEST(FacebookGraphTest, AnEmptyListIsASuccessAndAnyOtherShapeIsNot) {
    EXPECT_TRUE(FacebookGraph::albumsIn(replyOf(R"({"data": []})"), THUMBNAILS));
    for (const char* body :
         {"", "[]", "{}", R"({"data": 1})", R"({"data": [], "error": null})", R"({"data": [)"})
        EXPECT_FALSE(FacebookGraph::albumsIn(replyOf(body), THUMBNAILS)) << body;
    // Deep nesting must end as a failed reply, not as an exhausted stack.
    EXPECT_FALSE(replyOf(QByteArray(100'000, '[')));
}

// The limit counts albums kept, not entries read. Those without a cover are skipped, so the 64th
// album is a63; counting entries would have stopped at a31.
TEST(FacebookGraphTest, AListKeepsItsFirstEntriesInReplyOrderHoweverManyComeAfter) {
    const auto replyListing = [](int count, const char* fields) {
        QByteArrayList entries;
        for (int index = 0; index < count; ++index)
            entries << QString(fields).arg(index).toUtf8();
        return replyOf(R"({"data": [)" + entries.join(',') + "]}");
    };
    const auto albums = FacebookGraph::albumsIn(
        replyListing(100, R"({"id": "a%1", "cover_photo": "c%1"}, {"id": "b%1"})"), THUMBNAILS);
    ASSERT_EQ(albums->size(), 64U);
    EXPECT_EQ(albums->back().id, "a63");
    const auto photos = FacebookGraph::photosIn(replyListing(100'000, R"({"id": "p%1"})"), THUMBNAILS);
    ASSERT_EQ(photos->size(), 25U);
    EXPECT_EQ(photos->front().id, "p0");
    EXPECT_EQ(photos->back().id, "p24");
}

// The height "9" is a string and does not compete, and a height of 0 never wins, even alone.
TEST(FacebookGraphTest, TheFirstOfTheTallestImagesIsChosen) {
    EXPECT_EQ(*FacebookGraph::tallestImageIn(replyOf(R"({"images": [{"height": 1, "source": "a"},
        {"height": 5, "source": "b"}, {"height": 5, "source": "c"}, {"height": "9"}]})")),
              "b");
    EXPECT_FALSE(FacebookGraph::tallestImageIn(replyOf(R"({"images": [{"height": 0, "source": "a"}]})")));
}

TEST(SignInAnswerTest, ARefusalByTheUserIsACancellation) {
    const auto outcomeOf = [](const QString& tail) {
        return readSignInAnswer("https://a.example/" + tail, "s").outcome;
    };
    EXPECT_EQ(outcomeOf("?error=access_denied&state=s#_=_"), SignInOutcome::Canceled);
    EXPECT_EQ(outcomeOf("?error=server_error&state=s"), SignInOutcome::Failed);
    EXPECT_EQ(outcomeOf("#access_token=&state=s"), SignInOutcome::Failed);
    // A token without the expected state is refused.
    EXPECT_EQ(outcomeOf("#access_token=t"), SignInOutcome::Failed);
}

TEST(PhotoHostReplyTest, OnlyAWholeDocumentWhoseRootSaysOkIsASuccess) {
    EXPECT_TRUE(readPhotoHostReply(R"(<rsp status="ok"><mediaid>1</mediaid></rsp>)"));
    EXPECT_EQ(readPhotoHostReply(R"(<rsp status="fail"><err msg="First"/><err msg="Second"/></rsp>)")
                  .error()
                  .message,
              "First");
    for (const char* body : {"", R"(<rsp status="ok">)", R"(<rsp><a status="ok"/></rsp>)",
                             R"(<!DOCTYPE rsp [<!ENTITY a "ok">]><rsp status="&a;"/>)"})
        EXPECT_FALSE(readPhotoHostReply(body)) << body;
}

}
}
