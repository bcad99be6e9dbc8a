/*
 * Tests video playing and the camera dialog without outside media or a real camera. The player
 * fetches a clip, built here byte by byte, from a loopback server, and its frames collect in a
 * Screen. For the camera, the fixture itself is the media plugin: it keeps the listener it is
 * given, and the tests send frames or a failure through it.
 */
#include "host/media/DesktopCamera.h"
#include "host/media/DesktopVideoPlayer.h"
#include "host/plugins/MediaPlugin.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Codecs.h"
#include "support/LoopbackServer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QtEndian>

#include <gmock/gmock.h>

namespace brimlux::host {
namespace {

using test::processEventsUntil;

constexpr QSize CLIP_SIZE(64, 48);

// Packs each value as 32 bits, little-endian, as RIFF files store their numbers.
QByteArray words(std::initializer_list<qsizetype> values) {
    QByteArray bytes;
    for (const qsizetype value : values) {
        const auto word = qToLittleEndian(static_cast<quint32>(value));
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    }
    return bytes;
}

// The size counts the content alone, not the tag, the size field or the padding that brings an odd
// content to an even length. Five bytes of content thus make 4 + 4 + 5 + 1 = 14, with 5 as the
// size.
QByteArray chunk(const QByteArray& tag, const QByteArray& content) {
    return tag + words({content.size()}) + content + QByteArray(content.size() % 2, '\0');
}

/// An AVI of JPEG frames, 25 a second: red for a second, then blue for twenty.
QByteArray generatedClip() {
    const int rate = 25;
    const int count = 21 * rate;
    const auto [width, height] = std::pair(CLIP_SIZE.width(), CLIP_SIZE.height());
    QByteArray frames;
    for (int index = 0; index < count; ++index) {
        const auto frame = Bitmap::create(CLIP_SIZE, Alpha::Opaque, index < rate ? 0xFFFF0000 : 0xFF0000FF);
        frames += chunk("00dc", *encodeJpeg(*frame, 90));
    }
    // The first word is the time of one frame in microseconds: 1,000,000 / 25 = 40,000.
    const QByteArray header =
        chunk("avih", words({1'000'000 / rate, 0, 0, 0, count, 0, 1, 0, width, height, 0, 0, 0, 0}));
    // The rate is given as 25 over a scale of 1. In the format, 24 << 16 | 1 packs two 16-bit
    // fields into one word: one plane in the low half, 24 bits a pixel in the high half.
    const QByteArray stream =
        chunk("strh", "vidsMJPG" + words({0, 0, 0, 1, rate, 0, count, 0, 0, 0, 0, 0})) +
        chunk("strf", words({40, width, height, 24 << 16 | 1}) + "MJPG" + words({0, 0, 0, 0, 0}));
    return chunk("RIFF", "AVI " + chunk("LIST", "hdrl" + header + chunk("LIST", "strl" + stream)) +
                             chunk("LIST", "movi" + frames));
}

/// Takes the frames of a video.
struct Screen : Object {
    [[nodiscard]] VideoPlayer::FrameCallback input() {
        return {*this, [this](const Ref<Bitmap>& frame) { frames.push_back(frame); }};
    }
    // JPEG does not keep colours exactly, so this asks for a strong blue rather than for 255.
    [[nodiscard]] bool hasTurnedBlue() const {
        return !frames.empty() && blueOf(frames.back()->pixel(9, 9)) > 200;
    }

    std::vector<Ref<Bitmap>> frames;
};

TEST(DesktopVideoPlayer, PlaysAClipFromItsAddressUntilTheStreamIsDropped) {
    const Runtime runtime;
    test::LoopbackServer server;
    server.serve("/clip.avi", {.body = generatedClip()});
    DesktopVideoPlayer player;
    Screen screen;
    Screen missing;

    // Both streams are held in variables, since dropping one ends its playing. The missing clip
    // must stay without frames although its stream lives to the end of the test.
    const auto failing = player.play(QUrl(server.url("/missing.avi")), missing.input());
    auto stream = player.play(QUrl(server.url("/clip.avi")), screen.input());
    ASSERT_TRUE(stream);
    processEventsUntil([&] { return screen.hasTurnedBlue(); });
    ASSERT_TRUE(screen.hasTurnedBlue());
    EXPECT_EQ(screen.frames.front()->size(), CLIP_SIZE);
    EXPECT_GT(redOf(screen.frames.front()->pixel(9, 9)), 200);

    // A second showing marks the time in which the first would have gone on.
    stream.reset();
    // Emptied after the drop, so any frame found here later came from a stream that should have
    // ended. Some twenty seconds of blue were still to play.
    screen.frames.clear();
    Screen later;
    stream = player.play(QUrl(server.url("/clip.avi")), later.input());
    processEventsUntil([&] { return later.hasTurnedBlue(); });
    EXPECT_THAT(screen.frames, testing::IsEmpty());
    EXPECT_THAT(missing.frames, testing::IsEmpty());
}

TEST(DesktopVideoPlayer, AStreamCanBeDroppedWhileItsServerIsSilent) {
    const Runtime runtime;
    test::LoopbackServer server;
    server.serve("/clip.avi", {.body = generatedClip(), .isHeld = true});
    Screen screen;

    // The player is a temporary, gone at the end of this statement, so the stream has to manage
    // without it.
    auto stream = DesktopVideoPlayer().play(QUrl(server.url("/clip.avi")), screen.input());
    // Makes sure that the request has reached the server, so the drop falls in the middle of the
    // wait for an answer.
    server.awaitRequests(1);
    stream.reset();
    server.releaseHeld();
    QCoreApplication::processEvents();
    EXPECT_THAT(screen.frames, testing::IsEmpty());
}

/// Stands where the camera would, and lets the test say what it sees.
class Studio : public testing::Test, public Object, public MediaPlugin {
protected:
    struct Shot : Feed {
        // The assignment yields the flag itself, so one expression both sets it and binds the
        // reference. The flag then tells whether the feed is still alive.
        explicit Shot(bool& flag) : isOn(flag = true) {}
        ~Shot() override { isOn = false; }
        bool& isOn;
    };

    std::unique_ptr<Feed> play(const QUrl& /*address*/, Listener /*listener*/) override { return nullptr; }
    std::unique_ptr<Feed> openCamera(Listener listener) override {
        lens = std::move(listener);
        return std::make_unique<Shot>(isCameraOn);
    }

    void pick() {
        // Widgets left to deleteLater() go now, so that a search of the window does not find the
        // dialog of an earlier pick.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        camera.pick({*this, [this](const std::optional<QString>& path) { answers.push_back(path); }});
    }

    void press(const QString& label) {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->text() == label)
                button->click();
        }
    }

    const Runtime runtime;
    // Declared before the window and the camera, so it is destroyed after them: a feed that ends
    // with either still writes to it.
    bool isCameraOn = false;
    Listener lens;
    QWidget window;
    DesktopCamera camera{window, this};
    std::vector<std::optional<QString>> answers;
};

TEST_F(Studio, TheShutterKeepsWhatTheViewfinderShowsAndSwitchesTheCameraOff) {
    pick();
    press("Take Photo");
    EXPECT_THAT(answers, testing::IsEmpty());

    const auto scene = Bitmap::create({320, 240}, Alpha::Opaque, 0xFF204060);
    // A white frame comes first, so the checks below fail if the dialog shows or keeps anything
    // but the latest one.
    lens.frameArrived(Bitmap::create({320, 240}, Alpha::Opaque, 0xFFFFFFFF)->image());
    lens.frameArrived(scene->image());
    const QImage shown = window.findChild<QDialog*>()->grab().toImage();
    EXPECT_EQ(shown.pixel(shown.rect().center()), 0xFF204060);

    press("Take Photo");
    EXPECT_FALSE(isCameraOn);
    ASSERT_EQ(answers.size(), 1U);
    // The whole image is compared, so the file at the answered path must have kept the pixels
    // without loss.
    EXPECT_EQ(QImage(answers.front().value()), scene->image());
}

TEST_F(Studio, ACameraThatFailsCanOnlyBeCancelled) {
    pick();
    // With a frame already seen, the shutter would have something to keep; the failure must still
    // stop it from answering. The one answer is the empty one from Cancel.
    lens.frameArrived(Bitmap::create({4, 4})->image());
    lens.failed("Unplugged");
    EXPECT_FALSE(isCameraOn);
    press("Take Photo");
    press("Cancel");
    EXPECT_THAT(answers, testing::ElementsAre(std::nullopt));
}

}
}
