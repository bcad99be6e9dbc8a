/*
 * Loads pictures from a local server under a clock that the test moves by hand, and notes each
 * closing signal. One load is answered at once and the other is held past its time limit, so both
 * endings appear in one ordered list.
 */
#include "lib/net/URLImageLoader.h"

#include "platform/core/Runtime.h"
#include "platform/graphics/Codecs.h"
#include "support/LoopbackServer.h"

namespace brimlux::test {
namespace {

TEST(URLImageLoaderTest, ALoadEndsOnceByItsPictureAtItsSizeCapOrByItsTimeOut) {
    Runtime runtime;
    LoopbackServer server;
    const QByteArray png = *encodePng(*Bitmap::create({40, 20}));
    server.serve("/quick", {png});
    server.serve("/slow", {.body = png, .isHeld = true});
    QStringList notices;
    const auto load = [&](const QString& target) {
        auto loader = make<URLImageLoader>(10);
        // The target is captured by value because the signal comes after load() has returned.
        loader->complete.connect(*loader, [&, target] { notices += target + " complete"; });
        loader->ioError.connect(*loader, [&, target] { notices += target + " ioError"; });
        loader->loadImage(server.url(target));
        return loader;
    };

    const auto quick = load("/quick");
    awaitAnswers();
    const auto slow = load("/slow");
    // Both requests must have arrived before the clock moves.
    server.awaitRequests(2);
    runtime.clock().advance(9999ms);
    EXPECT_THAT(notices, testing::ElementsAre("/quick complete"));
    runtime.clock().advance(1ms);
    // The late answer must add no second notice and no picture.
    server.releaseHeld();
    awaitAnswers();

    EXPECT_THAT(notices, testing::ElementsAre("/quick complete", "/slow ioError"));
    // The cap of 10 applies to the longer side: 40 x 20 shrinks to 10 x 5.
    EXPECT_EQ(quick->bmpImage()->size(), QSize(10, 5));
    EXPECT_FALSE(slow->bmpImage());
}

}
}
