/*
 * Makes the file operations of a write fail one after another and checks that either the old file
 * or the new one is left whole. The fixture opens a small picture; the shared loop learns both
 * contents from an undisturbed run and then repeats the write under faults. The tests apply it to
 * the scratch file, the stored settings and a saved picture, and add what the app must show or
 * remember in each case.
 */
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/commands/events/ChangeColorEvent.h"
#include "app/commands/events/SaveImageEvent.h"
#include "platform/storage/Files.h"
#include "support/FileFault.h"
#include "support/Journey.h"

#include <QDir>

namespace brimlux {
namespace {

using namespace app;

class StorageFaults : public Journey {
protected:
    void SetUp() override {
        start("small-phone");
        rig().setPace(1200ms);
        open(*photograph({40, 30}));
    }

    /// Runs `write` with its first file operation failing, then its second, and so on to the last. Before
    /// each run `reset` brings back the old file; after it `check` hears whether the new one is in place.
    static void failEachOperation(const QString& path, const std::function<void()>& reset,
                                  const std::function<void()>& write,
                                  const std::function<void(bool isWritten)>& check) {
        reset();
        const QByteArray oldFile = *readFile(path);
        write();
        const QByteArray newFile = *readFile(path);
        ASSERT_NE(oldFile, newFile);
        check(true);

        int numRefused = 0;
        // The loop needs no count of operations. If a write takes five, the fault strikes with 0
        // to 4 spared; with 5 spared the write finishes untouched and the loop ends.
        for (int spared = 0;; ++spared) {
            SCOPED_TRACE(spared);
            reset();
            // Every comparison below relies on a reset that restores the same bytes each time.
            ASSERT_EQ(*readFile(path), oldFile);
            std::optional<FileFault> fault(spared);
            write();
            if (!fault->hasStruck())
                break;
            // Lifted before the folder is examined, so that the test's own reading is not what
            // fails.
            fault.reset();

            const QByteArray found = *readFile(path);
            EXPECT_TRUE(found == oldFile || found == newFile);
            // Hidden files are listed too, so a temporary file left behind by a failed write is
            // noticed.
            EXPECT_THAT(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden), testing::SizeIs(1));
            check(found == newFile);
            // A fault that strikes once the new file is in place is not counted, since the write
            // has then taken effect.
            numRefused += found == oldFile ? 1 : 0;
        }
        // Opening the folder, creating, writing, syncing and renaming.
        EXPECT_GE(numRefused, 5);
    }
};

TEST_F(StorageFaults, CostNeitherTheScratchFileNorTheEdit) {
    run("tap Edits\ntap Brightness\nslide 1 Brightness\ntap Apply");
    const QImage edited = picture()->image();
    // Undo serves as the reset and redo as the write. The check ignores its argument because the
    // edit must be on the picture whether or not the file was written.
    failEachOperation(
        inHome("Documents/Brimlux/scratch.dat"), [&] { model().historyBack(); },
        [&] { run("tap @redoButton"); }, [&](bool) { EXPECT_EQ(picture()->image(), edited); });
}

TEST_F(StorageFaults, CostNeitherTheStoredSettingsNorTheNewChoice) {
    const auto choosing = [this](Rgb accent) {
        return [this, accent] {
            rig().context().bus().dispatch(ChangeColorEvent{ChangeColorEvent::CHANGE_ACCENT, accent});
        };
    };
    failEachOperation(device().folders().applicationStorage + "/data.amf", choosing(0x112233),
                      choosing(0x445566),
                      [&](bool) { EXPECT_EQ(model().settings().accentColor, 0x445566U); });
}

TEST_F(StorageFaults, SpareTheFileThatASaveWouldReplaceAndAreOwnedUpTo) {
    const QString path = inHome("Saved/picture.png");
    // A running total: the undisturbed first write raises it as well, and afterwards just the
    // rounds that leave the new file in place.
    int numSaves = model().settings().numSaves;
    failEachOperation(
        path, [&] { ASSERT_TRUE(replaceFile(path, "an earlier picture")); },
        [&] {
            rig().context().bus().dispatch(
                SaveImageEvent{SaveImageEvent::SAVE_IMAGE, {.size = {40, 30}, .location = path}});
            // The save has to finish before the loop asks whether the fault struck and reads the
            // file.
            rig().settle();
        },
        [&](bool isWritten) {
            run(isWritten ? "expect Save Complete\ntap Ok" : "expect could not be saved\ntap Ok");
            numSaves += isWritten ? 1 : 0;
            EXPECT_EQ(model().settings().numSaves, numSaves);
            EXPECT_FALSE(MainView::instance().isLoading());
        });
}

}
}
