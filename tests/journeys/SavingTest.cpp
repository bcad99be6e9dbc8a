/*
 * The tests take a picture from the save screen through the size, custom and location dialogs to a
 * file on disk, then compare that file with what the app says about it. startOnSaveScreen() comes
 * first in most of them, because newSaves() counts from the number it records. Scripted taps
 * choose the options; savedIn() finds the result by folder, namedFile() by the path in the Save
 * Complete dialog, and contentOf() reads its true format and size. Failures, cancelled dialogs and
 * the layout of long names are covered too.
 */
#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/views/SaveView.h"
#include "driver/Screen.h"
#include "lib/ShownLabels.h"
#include "lib/components/Image.h"
#include "lib/components/buttons/ComboBoxButton.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/dialogs/OptionsDialog.h"
#include "lib/dialogs/TitleDialog.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/Stage.h"
#include "platform/display/text/TextField.h"
#include "platform/storage/Files.h"
#include "support/Journey.h"

#include <QDir>
#include <QImageReader>
#include <QRegularExpression>

namespace brimlux {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Saving : public Journey {
protected:
    // The count is read after opening and before any save, so newSaves() starts from zero at each
    // call, even inside a loop. The default picture lives only until the call returns.
    void startOnSaveScreen(std::string_view device, const Bitmap& picture = *photograph()) {
        start(device);
        rig().setPace(1200ms);
        open(picture);
        savesBefore_ = model().settings().numSaves;
        run("tap @saveButton");
    }

    /// The one picture file in a folder of the home.
    QString savedIn(const QString& folder) {
        const QFileInfoList files = QDir(inHome(folder)).entryInfoList({"*.jpg", "*.png"}, QDir::Files);
        // An EXPECT lets the helper go on: with no file, value(0) is an empty entry and the
        // returned path is empty. Files ending in .jpeg are not matched.
        EXPECT_EQ(files.size(), 1) << folder.toStdString();
        return files.value(0).filePath();
    }

    /// The format by the file's content, and the size: "jpeg 800x600".
    static std::string contentOf(const QString& path) {
        QImageReader reader(path);
        // The ending is ignored, so JPEG data in a file called .png is reported as jpeg. A file
        // that cannot be read comes out as 0x0.
        reader.setDecideFormatFromContent(true);
        const QString format = reader.format();
        const QSize size = reader.read().size();
        return QString("%1 %2x%3").arg(format).arg(size.width()).arg(size.height()).toStdString();
    }

    // The answer of the file picker is set by pick before Browse asks for it. Typing 40 with the
    // ratio locked makes a 4:3 picture 40x30. Save Complete stays open afterwards, so a caller
    // taps Ok before saving again.
    void saveCustomAs(const QString& path) {
        run("tap Save\ntap Custom\ntap @widthText\ntype 40\npick " + path +
            "\ntap Location\ntap Browse\ntap Ok");
    }

    /// The file that "Save Complete" names, read as the user would, "~" as the home.
    QString namedFile() {
        const QString lead = "find your image in ";
        const QStringList named = tools::screen::texts().filter(lead);
        EXPECT_EQ(named.size(), 1);
        // The text after the lead is the path. For "~/Photos/chosen.png", mid(1) drops only the
        // tilde, and the slash joins the rest to the user's folder.
        const QString path = named.value(0).section(lead, 1);
        return path.startsWith("~/") ? device().folders().user + path.mid(1) : path;
    }

    int newSaves() { return model().settings().numSaves - savesBefore_; }
    static bool isBusy() { return app::MainView::instance().isLoading(); }

private:
    int savesBefore_ = 0;
};

TEST_F(Saving, APresetTakesEachPlatformsRouteAndTheDialogNamesThePlace) {
    const struct {
        const char *device, *folder, *name, *content;
        bool isIndexed;
    } routes[]{
        {"small-phone", "Documents/Brimlux", R"(/Brimlux-[0-9A-F]{32}\.jpg$)", "jpeg 800x600", true},
        {"iphone", "Photos", "", "png 800x600", false},
        {"playbook", "Desktop/Images", R"(/Brimlux-[0-9A-F]{32}\.png$)", "png 800x600", false},
        {"desktop", "Desktop/Images", R"(/Brimlux-[0-9A-F]{32}\.png$)", "png 800x600", false},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.device);
        startOnSaveScreen(route.device);
        const QImage before = picture()->image();
        run("tap Save\ntap Low\nexpect Save Complete");

        const QString file = savedIn(route.folder);
        // The Camera Roll has no path to show the user, so only the wording is checked there.
        if (*route.name)
            EXPECT_EQ(namedFile(), file);
        else
            run("expect find your image in  your Camera Roll.");
        EXPECT_TRUE(file.contains(QRegularExpression(route.name)));
        EXPECT_EQ(contentOf(file), route.content);
        EXPECT_EQ(device().log("indexed"), route.isIndexed ? QStringList{file} : QStringList{});
        EXPECT_THAT(device().log("event").filter("Save"), SizeIs(1));
        // The open picture must keep its pixels; only the written copy may be resized and
        // sharpened.
        EXPECT_EQ(picture()->image(), before);
    }
}

TEST_F(Saving, ThePictureRisesOnceAfterTheScreenHasSlidIn) {
    start("phone");
    open(*photograph());
    // Without a pace the waits below measure time from the tap itself.
    rig().setPace(0ms);
    run("tap @saveButton");
    const auto& screen = dynamic_cast<app::SaveView&>(*app::MainView::instance().currentView());
    const Node& image = screen.image();
    for (int sample = 1; sample <= 4; ++sample) {
        rig().wait(100ms);
        EXPECT_FALSE(image.isOnStage()) << sample * 100 << " ms";
    }
    // This is 600 ms after the tap: the picture has been absent up to 400 ms and is now on its way
    // up. By 1100 ms it must rest at 0.
    rig().wait(200ms);
    EXPECT_GT(image.y(), 0) << "rising from below";
    rig().wait(500ms);
    EXPECT_TRUE(image.isOnStage());
    EXPECT_EQ(image.y(), 0);
}

TEST_F(Saving, CountsOnceHoweverSaveCompleteIsClosed) {
    startOnSaveScreen("small-phone");
    // The ways out are the button, the back key, a tap outside the dialog and a change of screen
    // size.
    const std::function<void()> waysOut[]{[&] { run("tap Ok"); }, [&] { run("back"); },
                                          [&] {
                                              rig().hand().tap({2, 2});
                                          },
                                          [&] { run("resize 320 490"); }};
    for (int count = 0; const auto& close : waysOut) {
        run("tap Save\ntap Low\nexpect Save Complete");
        // A save is not counted while its dialog is still open; the number goes up only once the
        // dialog has closed, whichever way that happens.
        EXPECT_EQ(newSaves(), count);
        close();
        run("absent Save Complete");
        EXPECT_EQ(newSaves(), ++count);
        EXPECT_FALSE(isBusy());
    }
    restart();
    // The starting count is the one from before the restart, so all four saves must have been
    // stored.
    EXPECT_EQ(newSaves(), 4);
}

TEST_F(Saving, AFailureSaysSoAndIsNotCounted) {
    for (const char* name : {"desktop", "small-phone", "iphone"}) {
        SCOPED_TRACE(name);
        startOnSaveScreen(name);
        device().answers.acceptsPhotos = false;
        // A plain file in place of the folder makes writing there fail, and the folder has to go
        // before a file can take its name. The iphone writes to neither, so its failure comes from
        // acceptsPhotos.
        for (const char* folder : {"Desktop/Images", "Documents/Brimlux"}) {
            QDir(inHome(folder)).removeRecursively();
            ASSERT_TRUE(replaceFile(inHome(folder), "a file where the folder belongs"));
        }
        run("tap Save\ntap Low\nexpect could not be saved\nabsent Save Complete\ntap Ok");
        EXPECT_FALSE(isBusy());
        EXPECT_EQ(newSaves(), 0);
        EXPECT_THAT(device().log("indexed"), IsEmpty());
        EXPECT_THAT(device().log("event").filter("Save"), IsEmpty());
    }
}

TEST_F(Saving, ACustomSizeFollowsTheLockAndCountsWhileStillBeingTyped) {
    startOnSaveScreen("small-phone");
    // The x is dropped from "1x20", leaving 120, and the locked 4:3 ratio gives 90. Ok is tapped
    // with the field still being edited, so the value must count without leaving it first.
    run("tap Save\ntap Custom\nexpect 2400\nexpect 1800\ntap @widthText\ntype 1x20\ntap Ok");
    const QString locked = savedIn("DCIM/Camera");
    EXPECT_EQ(contentOf(locked), "jpeg 120x90");
    EXPECT_EQ(device().log("indexed"), QStringList{locked});

    EXPECT_EQ(namedFile(), locked);

    run("tap Ok\ntap Save\ntap Custom\ntap @lockIcon");
    // Unlocked, the two sides are independent: a width of 3 is raised to 10, while the height
    // stays at 333.
    run("tap @widthText\ntype 3\ntap @heightText\ntype 333\ntap Ok");
    // The camera folder now holds two files, so savedIn() would fail here and the dialog's path is
    // used instead.
    EXPECT_EQ(contentOf(namedFile()), "jpeg 10x333");
}

// Without a camera folder, the first choice leaves the file to the writer, as a preset does.
TEST_F(Saving, EveryLocationIsARealFolderAndSaveCompleteNamesTheFileWritten) {
    // Six hex digits mark a name made for a chosen location; the writer's own names have 32.
    const char* const chosenName = R"(/Brimlux-[0-9A-F]{6}\.jpg$)";
    const struct Location {
        QString folder;
        const char *name, *content;
    } writersChoice{"Desktop/Images", R"(/Brimlux-[0-9A-F]{32}\.png$)", "png 40x30"},
        brimlux{"Desktop/Brimlux", chosenName, "jpeg 40x30"};
    const struct {
        const char* device;
        Location locations[2];
    } devices[]{{"desktop", {writersChoice, brimlux}},
                {"phone", {{"DCIM/Camera", chosenName, "jpeg 40x30"}, brimlux}},
                {"playbook", {{"camera", chosenName, "jpeg 40x30"}, brimlux}}};
    for (const auto& [name, locations] : devices) {
        SCOPED_TRACE(name);
        startOnSaveScreen(name);
        // Each location is used once per device, which is what lets savedIn() expect a single file
        // in its folder.
        for (const auto& [folder, fileName, content] : locations) {
            run("tap Save\ntap Custom\ntap @widthText\ntype 40\ntap Location\ntap ~/" + folder +
                "/\nexpect Location: ~/" + folder + "/\ntap Ok\nexpect Save Complete");
            EXPECT_EQ(namedFile(), savedIn(folder));
            EXPECT_TRUE(namedFile().contains(QRegularExpression(fileName))) << namedFile().toStdString();
            EXPECT_EQ(contentOf(namedFile()), content);
            run("tap Ok");
        }
        saveCustomAs(inHome("Photos/chosen.png"));
        run("expect find your image in ~/Photos/chosen.png");
        EXPECT_EQ(contentOf(namedFile()), "png 40x30");
    }
}

TEST_F(Saving, TheSizeListKeepsWithinARowOfItsSizeAndShowsEveryChoiceOrEndsThroughALabel) {
    for (const char* device : {"phone", "desktop"}) {
        startOnSaveScreen(device);
        run("tap Save");
        const auto& dialog = dynamic_cast<OptionsDialog&>(*DialogManager::currentDialog());
        const double screenHeight = app::MainView::instance().currentView()->viewHeight();
        // The list asks for seven rows or 98% of the screen height, whichever is less. It may end
        // up to one row taller, but must stay 20 short of the stage height.
        const double asked = std::min(7.0 * DeviceUtils::hitSize(), 0.98 * screenHeight);
        EXPECT_LE(dialog.viewHeight(),
                  std::min(asked + DeviceUtils::hitSize(), Stage::current().stageHeight() - 20.0));
        EXPECT_TRUE(test::showsEveryLabelOrEndsThroughOne(dialog.optionsMenu())) << device;
    }
}

TEST_F(Saving, OnIosTheCustomDialogAsksOnlyForTheSize) {
    startOnSaveScreen("iphone");
    // The ratio lock works from the height as well: 75 gives a width of 100.
    run("tap Save\ntap Custom\nabsent Quality\nabsent Location\ntap @heightText\ntype 75\ntap Ok");
    EXPECT_EQ(contentOf(savedIn("Photos")), "png 100x75");
}

TEST_F(Saving, TheSliderSetsTheJpegQuality) {
    startOnSaveScreen("desktop");
    saveCustomAs(inHome("best.jpg"));
    run("tap Ok\ntap Save\ntap Custom\ntap @widthText\ntype 40\nslide 0 Quality");
    run("pick " + inHome("worst.jpg") + "\ntap Location\ntap Browse\nexpect /worst.jpg\ntap Ok");

    // A JPEG's first quantisation step is 1 at quality 100, and 32 at quality 25.
    const auto firstStep = [&](const char* name) {
        const QByteArray bytes = *readFile(inHome(name));
        // The table's marker takes two bytes, its length two and its identifier one, so the first
        // step is five bytes after the marker starts. Steps of 1 and 32 fit in a char whether it
        // is signed or not.
        return int{bytes.at(bytes.indexOf("\xFF\xDB") + 5)};
    };
    // best.jpg was saved with the slider untouched and worst.jpg with it at 0, so the slider runs
    // down to quality 25 and starts at 100.
    EXPECT_EQ(firstStep("best.jpg"), 1);
    EXPECT_EQ(firstStep("worst.jpg"), 32);
}

// A name that no line can hold breaks inside itself at the size of the message, which the dialog grows to
// hold.
TEST_F(Saving, ALongNameIsNamedInLegibleLinesWithinTheScreen) {
    // Three times 34 letters, cut to 83, plus the ending makes 87 characters without a space to
    // break at.
    const QString name = QString("HolidayAtTheLakeWithTheWholeFamily").repeated(3).left(83) + ".jpg";
    ASSERT_EQ(name.size(), 87);
    for (const char* device : {"small-phone", "phone", "tablet"}) {
        SCOPED_TRACE(device);
        startOnSaveScreen(device);
        saveCustomAs(inHome(name));
        // The path must come back whole, so breaking the name over lines may add no characters to
        // the text.
        EXPECT_EQ(namedFile(), inHome(name));

        const auto* dialog = dynamic_cast<const TitleDialog*>(DialogManager::currentDialog().get());
        ASSERT_NE(dialog, nullptr);
        const TextField& message = dialog->messageText();
        EXPECT_GE(message.format().size, DeviceUtils::smallestFontSize());
        // The message's parent is the window it is seen through. It must be as tall as the text,
        // or lines would be cut off, and must end above the buttons.
        const QRectF window = message.parent()->boundsIn(*dialog);
        EXPECT_GE(window.height(), message.textHeight());
        EXPECT_LT(window.bottom(), dialog->buttonContainer().y());
        for (int index = 0; index < message.numLines(); ++index)
            EXPECT_LE(message.lineRect(index).right(), window.width()) << index;
        EXPECT_TRUE(Stage::current().rect().contains(dialog->boundsIn(Stage::current())));
        run("tap Ok");
    }
}

// A location too long for its line loses folders from its middle, keeping its own folder in view, rather than
// wrap out of its button onto the dialog's buttons; the file still goes where it was chosen.
TEST_F(Saving, ALongLocationIsShortenedInItsMiddleAndStaysInsideItsButton) {
    for (const auto& [device, isShortened] :
         {std::pair{"small-phone", true}, {"phone", true}, {"tablet", false}}) {
        SCOPED_TRACE(device);
        startOnSaveScreen(device);
        const QString folder = inHome("Pictures/Holidays/2026/AtTheLakeWithTheWholeFamily");
        ASSERT_TRUE(QDir().mkpath(folder));
        run("tap Save\ntap Custom\npick " + folder + "/lake.jpg\ntap Location\ntap Browse");
        const auto location =
            std::dynamic_pointer_cast<ComboBoxButton>(tools::screen::controlsCalled("Location").front());
        ASSERT_NE(location, nullptr);
        const TextField& label = location->labelText();
        EXPECT_EQ(label.numLines(), 1);
        EXPECT_TRUE(label.text().endsWith("/AtTheLakeWithTheWholeFamily/lake.jpg"))
            << label.text().toStdString();
        // U+2026 is the ellipsis character, not the digits in the folder's name. The tablet has
        // room for the whole path and must show none.
        EXPECT_EQ(label.text().contains(QChar(0x2026)), isShortened) << label.text().toStdString();
        // Moved from the label's coordinates into the button's, in which viewRect() and the
        // underline are given.
        const QRectF shown = label.shownTextRect().translated(label.position());
        EXPECT_TRUE(location->viewRect().contains(shown));
        EXPECT_LE(shown.bottom(), location->underline().y());
        // The label may be drawn scaled down, so the size that counts is the font size times that
        // scale. Size 20 text that is 24 high but shown 18 high counts as 15. The 0.01 absorbs
        // rounding.
        EXPECT_GE(label.format().size * shown.height() / label.textHeight(), label.smallestSize() - 0.01);
        run("tap Ok");
        // Only the label is shortened; the path used for writing keeps all its folders.
        EXPECT_EQ(namedFile(), folder + "/lake.jpg");
    }
}

TEST_F(Saving, AChosenFileHoldsWhatItsEndingSaysAndNoOtherIsReplaced) {
    startOnSaveScreen("desktop");
    // a.PNG is the file the user picks, so it is replaced. c.gif has an ending that is not
    // written, so .jpg is added; that name is taken by a file the user did not pick, and the copy
    // becomes c.gif-2.jpg.
    ASSERT_TRUE(replaceFile(inHome("a.PNG"), "to be replaced"));
    ASSERT_TRUE(replaceFile(inHome("c.gif.jpg"), "to be kept"));
    for (const char* name : {"a.PNG", "b.jpeg", "c.gif"}) {
        saveCustomAs(inHome(name));
        run("tap Ok");
    }
    EXPECT_EQ(contentOf(inHome("a.PNG")), "png 40x30");
    EXPECT_EQ(contentOf(inHome("b.jpeg")), "jpeg 40x30");
    EXPECT_EQ(contentOf(inHome("c.gif-2.jpg")), "jpeg 40x30");
    EXPECT_EQ(*readFile(inHome("c.gif.jpg")), "to be kept");
}

TEST_F(Saving, TheCopyIsSharpenedAndLaidOverBlack) {
    // The picture is already 800 wide, the longest side that Low gives, so columns keep their
    // places. From 600 on nothing is painted.
    const auto picture = Bitmap::create({800, 8});
    picture->fillRect({0, 0, 200, 8}, 0xFF404040);
    picture->fillRect({200, 0, 200, 8}, 0xFFC0C0C0);
    picture->fillRect({400, 0, 200, 8}, 0x80FF0000);
    startOnSaveScreen("desktop", *picture);
    run("tap Save\ntap Low");

    const QImage saved(savedIn("Desktop/Images"));
    EXPECT_EQ(saved.pixel(100, 4), 0xFF404040);
    // Sharpening overshoots on both sides of the edge at 200: the dark side gets darker than 0x40
    // and the light side lighter than 0xC0. Pixel 100, far from the edge, stays exact.
    EXPECT_LT(qRed(saved.pixel(199, 4)), 0x40);
    EXPECT_GT(qRed(saved.pixel(200, 4)), 0xC0);
    // Red at alpha 0x80 over black comes out as 0x80 red, fully opaque. The unpainted part becomes
    // plain black.
    EXPECT_EQ(saved.pixel(500, 4), 0xFF800000);
    EXPECT_EQ(saved.pixel(700, 4), 0xFF000000);
}

TEST_F(Saving, TheThinnestPicturesSave) {
    // Low scales the longer side to 800, up or down, and keeps the other at least 1: for 5000 by 1
    // the height would be 0.16.
    const std::pair<QSize, const char*> cases[]{
        {{1, 1}, "png 800x800"}, {{1, 5000}, "png 1x800"}, {{5000, 1}, "png 800x1"}};
    for (const auto& [size, content] : cases) {
        startOnSaveScreen("desktop", *photograph(size));
        run("tap Save\ntap Low");
        EXPECT_EQ(contentOf(savedIn("Desktop/Images")), content);
    }
}

TEST_F(Saving, CancellingAnyDialogWritesNothing) {
    startOnSaveScreen("desktop");
    // No pick was set, so Browse returns without a file and the location must stay as it was.
    run("tap Save\nexpect Image Size\ntap Cancel\ntap Save\ntap Custom\ntap Location\ntap Browse");
    // Cancelling the location list closes that list alone; the custom dialog beneath needs its own
    // Cancel.
    run("expect Location: ~/Desktop/Images/\ntap Location\ntap Cancel\nabsent Save Location\ntap Cancel");
    run("tap Save\ntap Custom\ntap Location\nback\nabsent Quality\ntap @backButton");

    EXPECT_EQ(model().currentView(), app::ViewTypes::Edit);
    // Not even the Images folder may exist: it must not be created merely because a location was
    // shown or looked at.
    EXPECT_THAT(QDir(inHome("Desktop")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), IsEmpty());
}

}
}
