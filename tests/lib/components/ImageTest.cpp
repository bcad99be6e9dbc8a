/*
 * Tests an image view's layout, its drawing mode and its loading from the network, with a loopback
 * server to answer requests and a clock that the tests advance by hand. The tests share a fixture
 * whose one image reports its complete and ioError signals into notices, in the order in which
 * they come. Tests that load a picture go through load(), or take its steps themselves where
 * something has to happen between them. Clearing the source leaves the picture in place, so a test
 * can still read what was kept and then ask for the same address again.
 */
#include "lib/components/Image.h"

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Codecs.h"
#include "support/LoopbackServer.h"

namespace brimlux::test {
namespace {

// Members are built in the order they are declared: the runtime exists before the image asks for
// the current stage, and png is filled before the constructor's body serves it.
class ImageViewingTest : public testing::Test {
protected:
    ImageViewingTest() {
        server.serve("/picture", {png});
        image->complete.connect(*image, [this] { notices += "complete"; });
        image->ioError.connect(*image, [this] { notices += "ioError"; });
    }

    // The 500 ms carry the clock past the delay between setting an address and requesting it;
    // without them there would be no answer to wait for.
    void load(const QString& target) {
        image->setSource(server.url(target));
        runtime.clock().advance(500ms);
        awaitAnswers();
    }

    Runtime runtime;
    LoopbackServer server;
    const QByteArray png = *encodePng(*Bitmap::create({4, 2}, Alpha::Opaque, 0xFF336699));
    Ref<Image> image = Stage::current().add<Image>();
    QStringList notices;
};

TEST_F(ImageViewingTest, CoversItsRectangleOrFitsInsideIt) {
    image->setSize(100, 100);
    // A view without a picture is still hit over its whole rectangle.
    EXPECT_EQ(image->hitTest({99, 99}), image.get());

    image->setBitmapData(Bitmap::create({400, 200}));
    // Covering takes the larger scale: max(100/400, 100/200) = 0.5 gives 200 x 100, centred at
    // (100 - 200) / 2 = -50.
    EXPECT_EQ(image->bitmap()->boundsIn(*image), QRectF(-50, 0, 200, 100));
    EXPECT_EQ(image->bounds(), QRectF(0, 0, 100, 100));

    image->setClipEdges(false);
    // Fitting takes the smaller scale, 0.25, for 100 x 50 with 25 left above; without centring,
    // that offset goes.
    EXPECT_EQ(image->bounds(), QRectF(0, 25, 100, 50));
    image->setCenterImage(false);
    EXPECT_EQ(image->bounds(), QRectF(0, 0, 100, 50));
}

TEST_F(ImageViewingTest, TheDrawingModeHoldsOnlyThePixelsShown) {
    struct Case {
        QSizeF view;
        bool clipsEdges;
        QSize source;
        QSize shown;
        /// Where the left half of the picture shows, and where the right half.
        QPoint left, right;
    };
    image->setUseScrollRect(false);
    // In the first case the picture covers the view at 200 x 100 and loses 50 on either side, so
    // its halves meet at x = 50 of the bitmap. The last would fit as 100 x 5, but its bitmap is
    // expected to be 10 high.
    for (const Case& each : {Case{{100, 100}, true, {400, 200}, {100, 100}, {25, 50}, {75, 50}},
                             Case{{100, 100}, false, {400, 200}, {100, 50}, {25, 25}, {75, 25}},
                             Case{{100, 100}, false, {400, 20}, {100, 10}, {25, 2}, {75, 2}}}) {
        const auto picture = Bitmap::create(each.source, Alpha::Opaque, 0xFFD02020);
        picture->fillRect({each.source.width() / 2, 0, each.source.width() / 2, each.source.height()},
                          0xFF2020D0);
        image->setSize(each.view.width(), each.view.height());
        image->setClipEdges(each.clipsEdges);
        image->setBitmapData(picture);
        const Bitmap& shown = *image->bitmapData();
        EXPECT_EQ(shown.size(), each.shown) << each.source.height();
        EXPECT_EQ(shown.pixel(each.left.x(), each.left.y()), 0xFFD02020) << each.source.height();
        EXPECT_EQ(shown.pixel(each.right.x(), each.right.y()), 0xFF2020D0) << each.source.height();
        // The source's width is still reported in full, although the bitmap holds fewer pixels.
        EXPECT_EQ(image->sourceWidth(), each.source.width());
    }
    // Resizing draws the last picture anew without its being set again: 400 x 20 comes to 50 x
    // 2.5, and the height is again held at 10.
    image->setSize(50, 50);
    EXPECT_EQ(image->bitmapData()->size(), QSize(50, 10));
}

TEST_F(ImageViewingTest, TakesThePicturesSizeAndWholePixelsWhenAsked) {
    image->setSize(100, 100);
    image->setBitmapData(Bitmap::create({400, 200}));
    image->setAutoSize(true);
    // The view grows from 100 x 100 to the size the picture has when it covers that square.
    EXPECT_EQ(image->bounds(), QRectF(0, 0, 200, 100));

    image->move(10.4, 10.6);
    EXPECT_EQ(image->position(), QPointF(10.4, 10.6));
    image->setSnapToPixel(true);
    EXPECT_EQ(image->position(), QPointF(10, 11));

    const auto other = Stage::current().add<Image>();
    EXPECT_EQ(other->id(), image->id() + 1);
    other->match(*image);
    other->setBitmapData(Bitmap::create({20, 20}));
    // The matched view keeps the other's place and its 200 x 100 size, even though its own picture
    // is a square of 20.
    EXPECT_EQ(QRectF(other->position(), other->bounds().size()), QRectF(10, 11, 200, 100));
}

TEST_F(ImageViewingTest, RequestsOnlyTheAddressThatOutlastsTheDelay) {
    image->setSource(server.url("/passed-over"));
    // One millisecond short of the delay, so the first address is replaced before it is requested.
    runtime.clock().advance(499ms);
    image->setSource(server.url("/picture"));
    runtime.clock().advance(250ms);
    // Sets the same address a second time, 250 ms after the first; there is still one request and
    // one notice.
    load("/picture");

    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(notices, QStringList{"complete"});
    image->setSource({});
    EXPECT_EQ(image->bitmapData()->pixel(3, 1), 0xFF336699);

    image->setSource(server.url("/left-the-stage"));
    // Leaving the stage during the delay drops the waiting address, so the source reads as empty
    // once the delay has passed.
    image->removeFromParent();
    runtime.clock().advance(1s);
    EXPECT_FALSE(image->isLoading());
    EXPECT_EQ(image->source(), "");
}

TEST_F(ImageViewingTest, APictureFromTheNetworkIsKeptAtTheSizeThatItIsShownAt) {
    struct Case {
        const char* target;
        QSizeF view;
        bool clipsEdges;
        QSize kept;
    };
    server.serve("/wide", {*encodePng(*Bitmap::create({4000, 200}))});
    server.serve("/square", {*encodePng(*Bitmap::create({3000, 3000}))});
    // Covering 100 x 100 takes a scale of 0.5, hence 2000 x 100; fitting takes 0.025, hence 100 x
    // 5. A side of 99.5 is kept as 100 whole pixels. With a view of -1 x -1 the width is held to
    // 2048, and 200 x 2048 / 4000 = 102.4 gives 102.
    for (const auto& [target, view, clipsEdges, kept] :
         {Case{"/wide", {100, 100}, true, {2000, 100}}, Case{"/wide", {100, 100}, false, {100, 5}},
          Case{"/square", {99.5, 20}, true, {100, 100}}, Case{"/wide", {-1, -1}, true, {2048, 102}}}) {
        image->setSize(view.width(), view.height());
        image->setClipEdges(clipsEdges);
        load(target);
        image->setSource({});
        EXPECT_EQ(image->bitmapData()->size(), kept) << target << ' ' << view.width();
    }
}

TEST_F(ImageViewingTest, AFailureIsAnnouncedAndNotRetried) {
    server.serve("/text", {"not a picture"});
    // The body is a valid picture, so it is the status alone that makes this one fail.
    server.serve("/refused", {png, 403});
    load("/text");
    load("/refused");
    load("/refused");

    EXPECT_EQ(notices, QStringList({"ioError", "ioError"}));
    // One request for each address: loading /refused again neither asks the server nor adds a
    // notice.
    EXPECT_EQ(server.requests().size(), 2U);
    EXPECT_EQ(image->bitmapData(), nullptr);
}

TEST_F(ImageViewingTest, AReplyMayHoldNoMoreThanTheViewsSizeCanNeed) {
    // A small picture behind 600 KB of comments: more than a view of 100 x 100 can need, not 200 x 200.
    constexpr int COMMENT_LENGTH = 60'000;
    // A JPEG comment segment: its marker, a length of two bytes that counts itself, then the text.
    // 60,000 is EA60 in hex, so 59,998 letters follow; a length above 65,535 would not fit the two
    // bytes.
    const QByteArray comment = "\xFF\xFE" + QByteArray::fromHex(QByteArray::number(COMMENT_LENGTH, 16)) +
                               QByteArray(COMMENT_LENGTH - 2, 'c');
    QByteArray jpeg = *encodeJpeg(*Bitmap::create({40, 40}), 90);
    // Offset 2 lies just behind the marker that opens a JPEG, so the segments stand ahead of the
    // picture's own data.
    for (int count = 0; count < 10; ++count)
        jpeg.insert(2, comment);
    server.serve("/commented", {jpeg});

    image->setSize(100, 100);
    load("/commented");
    // The address has to change before the same one can be loaded again, now for the larger view.
    image->setSource({});
    image->setSize(200, 200);
    load("/commented");
    EXPECT_EQ(notices, QStringList({"ioError", "complete"}));
    EXPECT_EQ(image->sourceWidth(), 40);
}

TEST_F(ImageViewingTest, APictureThatComesAfterTheTimeOutIsStillShown) {
    server.serve("/slow", {.body = png, .isHeld = true});
    image->setSource(server.url("/slow"));
    // One step takes the clock past both the delay and the time-out while the server still holds
    // its answer.
    runtime.clock().advance(20500ms);
    // The request has to reach the server before there is a held answer to release.
    server.awaitRequests(1);
    server.releaseHeld();
    awaitAnswers();

    EXPECT_EQ(notices, QStringList({"ioError", "complete"}));
    EXPECT_EQ(image->sourceWidth(), 4);
}

}
}
