/*
 * Follows a picture from a file, a gallery, the camera, a URL or the launch argument into the app.
 * Test files are written to the device's home folder, opened by script, command or launch, and
 * judged by the size and pixels of the resulting picture. Failures must give a fitting message,
 * end the busy state and leave the earlier picture and its history alone. The marked JPEG serves
 * many of the tests, because its shape and white corner show how it was turned.
 */
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/commands/OpenImageCommand.h"
#include "driver/Screen.h"
#include "lib/ShownLabels.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/dialogs/OptionsDialog.h"
#include "platform/graphics/Codecs.h"
#include "platform/storage/Files.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

using app::OpenImageEvent;

class Opening : public Journey {
protected:
    // Writes the bytes and gives back the full path, so a call can stand where a path is wanted.
    QString fileOf(const QString& name, const QByteArray& bytes) {
        EXPECT_TRUE(replaceFile(inHome(name), bytes));
        return inHome(name);
    }

    bool isBusy() { return rig().context().get<app::MainView>().isLoading(); }
};

/// 64 x 32 and black, but for a white top-left corner.
QByteArray markedJpeg(int orientation) {
    const auto stored = Bitmap::create({64, 32}, Alpha::Opaque, opaque(BLACK));
    stored->fillRect({0, 0, 16, 16}, opaque(WHITE));
    // The orientation is the last digit of a four-digit hexadecimal field, so it has to be a
    // single digit.
    const QByteArray exif = "ffe10022 457869660000 4d4d002a00000008 0001 01120003 00000001 000" +
                            QByteArray::number(orientation) + "0000 00000000";
    // The tag goes in behind the two bytes that start every JPEG.
    return encodeJpeg(*stored, 95)->insert(2, QByteArray::fromHex(exif));
}

TEST_F(Opening, TurnsAPhotographUprightByItsTag) {
    struct Case {
        int orientation;
        QSize size;
        QPoint mark;
    };
    // The corner that the mark ends in, and the picture's shape, tell the eight apart.
    start("small-phone");
    // Each mark is the centre of the white square, 8 pixels in from both edges. Orientation 6, for
    // example, is a quarter turn clockwise: 64 x 32 becomes 32 x 64 and the mark moves from the
    // top left to the top right, at (24, 8).
    for (const auto& [orientation, size, mark] :
         {Case{1, {64, 32}, {8, 8}}, Case{2, {64, 32}, {56, 8}}, Case{3, {64, 32}, {56, 24}},
          Case{4, {64, 32}, {8, 24}}, Case{5, {32, 64}, {8, 8}}, Case{6, {32, 64}, {24, 8}},
          Case{7, {32, 64}, {24, 56}}, Case{8, {32, 64}, {8, 56}}}) {
        SCOPED_TRACE(orientation);
        open(fileOf("photo.jpg", markedJpeg(orientation)));
        EXPECT_EQ(picture()->size(), size);
        // JPEG loses a little, so nearly white has to do.
        EXPECT_GT(redOf(picture()->pixel(mark.x(), mark.y())), 240);
        EXPECT_EQ(model().historyList().size(), 1);
    }
}

TEST_F(Opening, TurnsThePhotographOfALayerToo) {
    start("small-phone");
    open(*photograph({40, 30}));
    run("tap Extras\npick " + fileOf("photo.jpg", markedJpeg(6)) + "\ntap Image Layer");
    EXPECT_EQ(tools::screen::nodeNamed("picture")->bounds().size(), QSizeF(32, 64));
}

TEST_F(Opening, WithoutAGalleryTakesABuiltInPictureButForALayerOnlyInADebugger) {
    for (const bool isDebugger : {false, true}) {
        // A copy, so that the shared profile keeps its gallery.
        tools::DeviceProfile profile = *tools::findDeviceProfile("small-phone");
        profile.hasGallery = false;
        profile.isDebugger = isDebugger;
        prepare(profile);
        rig().launch();
        // The first two taps open a picture whether or not there is a debugger; the Image Layer
        // tap is where the two cases part.
        run("tap @imageButton\ntap Gallery\ntap Extras\ntap Image Layer");
        run(isDebugger ? "absent Error\ntap Apply\ntap Apply"
                       : "expect This device doesn't seem to support browsing\ntap Ok\nabsent Apply");
        // An applied layer adds one step to the history, a refused one adds none.
        EXPECT_EQ(model().historyIndex(), isDebugger ? 1 : 0);
    }
}

TEST_F(Opening, ABadFileGivesAnAlertAndKeepsThePictureAndItsHistory) {
    const QByteArray jpeg = *encodeJpeg(*photograph(), 90);
    QByteArray huge = jpeg;
    // Overwrites the height and width in the JPEG's frame header with 65280 each, while the data
    // remains that of the small picture. The length of 4 is given because the text contains zero
    // bytes, where it would otherwise end.
    huge.replace(huge.indexOf("\xFF\xC0") + 5, 4, "\xFF\x00\xFF\x00", 4);

    start("small-phone");
    open(*photograph({40, 30}));
    // An edit gives the history a second entry, so that a failed load which started the history
    // afresh would be noticed.
    run("tap Edits\ntap Brightness\ntap Apply");
    const auto history = model().historyList();
    const Ref<Bitmap> shown = model().sourceData();

    const QString failed = "This image failed to load... try again?";
    for (const auto& [path, message] : std::vector<std::pair<QString, QString>>{
             {fileOf("empty.jpg", ""), failed},
             {fileOf("words.png", "no picture at all"), failed},
             {fileOf("cut.jpg", jpeg.left(jpeg.size() / 2)), failed},
             {fileOf("huge.jpg", huge), failed},
             {inHome("missing.jpg"), failed},
             {fileOf("clip.MP4", jpeg), "This looks like a video file."},
         }) {
        SCOPED_TRACE(path.toStdString());
        open(path);
        // Checked while the alert is still open: the busy state must not wait for the answer.
        EXPECT_FALSE(isBusy());
        run("expect Woops...\nexpect " + message + "\ntap Ok");
        EXPECT_EQ(model().sourceData(), shown);
        EXPECT_EQ(model().historyList(), history);
    }
}

TEST_F(Opening, TheAdviceSuitsThePlatform) {
    for (const auto& [name, advice] :
         {std::pair("playbook", "Check your BB10 Security Settings"),
          std::pair("desktop", "Something went wrong when opening the image.")}) {
        start(name);
        open(fileOf("empty.jpg", ""));
        run(QString("expect ") + advice);
    }
    run("tap Ok\ntap @imageButton\nexpect Facebook\nabsent Camera");
}

// On the small phone the room given would show two rows and none of the third label; the list ends through
// the second label instead.
TEST_F(Opening, TheSourceListShowsThatItScrolls) {
    start("small-phone");
    run("tap @imageButton\nexpect Gallery");
    // The cast to a reference throws if some other dialog is on top, which fails the test.
    const auto& list = dynamic_cast<OptionsDialog&>(*DialogManager::currentDialog());
    EXPECT_TRUE(test::showsEveryLabelOrEndsThroughOne(list.optionsMenu()));
}

TEST_F(Opening, AsksForPermissionFirstAndEndsQuietlyAtARefusalOrACancel) {
    start("small-phone");
    const QString useTheCamera = "tap @imageButton\ntap Camera\nabsent Woops";
    // No answers have been set yet, so the camera yields no picture, and that must pass without an
    // alert.
    run(useTheCamera);
    EXPECT_FALSE(picture());

    // A picture is ready, but permission is refused when asked for, so it must not arrive.
    device().answers = {
        .nextPick = fileOf("no ending", markedJpeg(1)), .hasPermission = false, .grantsPermission = false};
    run(useTheCamera);
    EXPECT_FALSE(picture());
    EXPECT_FALSE(isBusy());

    // Only the answer to the request changes. The picture now opens although its file name has no
    // ending.
    device().answers.grantsPermission = true;
    run(useTheCamera);
    EXPECT_TRUE(picture());
}

TEST_F(Opening, TakesAPathOrAFileUrlAndExplainsOneThatNamesNoFile) {
    start("small-phone");
    const auto request = [this](const QString& url) {
        rig().context().execute<app::OpenImageCommand>(OpenImageEvent{OpenImageEvent::URL, nullptr, url});
        rig().settle();
    };
    // The second path exists but is a folder, which must be treated like a missing file.
    for (const QString& named : {inHome("missing.jpg"), inHome("Documents")}) {
        request(named);
        run("expect Woops\ntap Ok\nabsent Woops");
        EXPECT_FALSE(picture());
        EXPECT_FALSE(isBusy());
    }

    // In a URL, a percent sign and a hash have meanings of their own. The plain path must be taken
    // literally, the encoded one decoded, and the widths 64 and 32 tell which file was opened.
    request(fileOf("100% #1.jpg", markedJpeg(1)));
    EXPECT_EQ(picture()->width(), 64);
    request(QUrl::fromLocalFile(fileOf("100% #2.jpg", markedJpeg(6))).toEncoded());
    EXPECT_EQ(picture()->width(), 32);
}

TEST_F(Opening, ThePictureNamedAtLaunchOpensOverTheRestoredOne) {
    start("desktop");
    open(*photograph());
    prepareRestart();
    rig().launch(fileOf("launched.jpg", markedJpeg(1)));
    EXPECT_EQ(picture()->size(), QSize(64, 32));
    EXPECT_EQ(model().historyList().size(), 1);

    prepareRestart();
    // The file named at launch is missing, so the message appears over the restored picture, which
    // is the one launched before.
    rig().launch(inHome("missing.jpg"));
    run("expect Something went wrong when opening the image.");
    EXPECT_EQ(picture()->size(), QSize(64, 32));

    prepare("desktop", Prompts::On);
    rig().launch(fileOf("launched.jpg", markedJpeg(1)));
    // With a picture already open, the prompt moves on to the tools.
    run("absent Open a photo\nexpect Pick a tool");
}

}
}
