/*
 * Ends the app and starts it again to see what lasts: settings, the picture with its pixels, edits
 * and saves still under way. Two files matter, the settings store and the scratch file with the
 * picture, and tests either let the app write them or put their own content in place before a
 * launch. Content that cannot be read must lead to defaults or to a start without a picture.
 * Prepare and launch are separate steps where a file or a setting has to be there before the first
 * start.
 */
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/commands/events/ChangeColorEvent.h"
#include "driver/Screen.h"
#include "lib/data/BuildSettings.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/ColorTheme.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "support/Journey.h"

#include <QDir>

namespace brimlux {
namespace {

using namespace app;
using namespace Qt::StringLiterals;

class Restart : public Journey {
protected:
    QString scratchPath() const { return inHome("Documents/Brimlux/scratch.dat"); }
    QString storePath() { return device().folders().applicationStorage + "/data.amf"; }

    // The number of bytes is independent of width and height, so a record can contradict itself,
    // and the width may be any value, even text. A sound record has width x height x 4 bytes: 16
    // for a 2 x 2 picture.
    static QByteArray scratchRecord(const char* alias, amf3::Value width, int height, int numBytes) {
        return *amf3::encode(amf3::Record{
            alias, {{"width", std::move(width)}, {"height", height}, {"bytes", QByteArray(numBytes, 'x')}}});
    }

    /// A sound record of a picture of that size, but open to further members, with this many of two bytes
    /// each: the name read first and no value.
    static QByteArray scratchRecordWithTinyMembers(int side, int count) {
        QByteArray record = *amf3::encode(amf3::Record{
            {}, {{"width", side}, {"height", side}, {"bytes", QByteArray(4 * side * side, 'x')}}});
        // Takes off the byte that closes the record, so that more members can follow; the last
        // line puts it back.
        record.chop(1);
        // Replaces the empty type name by "scratch". Its seven letters are announced as 7 x 2 + 1
        // = 15, or 0x0F.
        record.replace(2, 1, "\x0Fscratch");
        return record + QByteArray(2 * qsizetype{count}, '\0') + '\x01';
    }
};

TEST_F(Restart, OnlyTheFirstRunReportsAnInstall) {
    prepare("iphone", Prompts::On);
    BuildSettings::current().analyticsTag = "v1";
    rig().launch();
    EXPECT_EQ(device().log("event"),
              QStringList({"StartUp | v1: iPhone | iPhone", "Install | v1: iPhone | iPhone"}));
    // The count is 2 after the first start and 4 after the second, so each start adds two.
    EXPECT_EQ(model().settings().numStartups, 2);
    EXPECT_EQ(ColorTheme::bgType(), "whiteGrid");

    restart();
    // The log of the second run must hold no install at all.
    EXPECT_THAT(device().log("event").filter("Install"), testing::IsEmpty());
    EXPECT_EQ(model().settings().numStartups, 4);
}

TEST_F(Restart, BringsBackTheSettingsButNotTheBlemishState) {
    start("small-phone");
    SettingsData& settings = model().settings();
    settings.bgType = "whiteDots";
    settings.numUndo = 7;
    // Larger than the 29-bit integers of AMF3, so it must survive being stored in another number
    // format.
    settings.numCorvandelPrompts = std::numeric_limits<int>::max();
    settings.versionHash = {{"1.0.0", true}};
    settings.blemishState = EditorState{.value1 = 0.25};
    rig().context().bus().dispatch(ChangeColorEvent{ChangeColorEvent::CHANGE_ACCENT, AccentColors::PINK});

    restart();
    EXPECT_EQ(AccentColors::currentColor(), AccentColors::PINK);
    EXPECT_TRUE(ColorTheme::whiteMode());
    EXPECT_EQ(model().settings().numUndo, 7);
    EXPECT_EQ(model().settings().numCorvandelPrompts, std::numeric_limits<int>::max());
    EXPECT_TRUE(model().settings().versionHash.at("1.0.0"));
    EXPECT_FALSE(model().settings().blemishState);
}

TEST_F(Restart, WhatCannotBeReadOfTheStoreTakesItsDefault) {
    prepare("small-phone", Prompts::On);
    // Written between prepare and launch, so that the very first start finds it. Only numUndo is
    // sound as it stands; a member of the wrong type must not spoil its neighbours.
    KeyValueStore::named("data").setValue("settings",
                                          amf3::Record{.members = {{"numUndo", 3},
                                                                   {"numSaves", u"many"_s},
                                                                   {"numStartups", 2147483647},
                                                                   {"accentColor", true},
                                                                   {"bgType", 5},
                                                                   {"versionHash", amf3::Array{}}}});
    rig().launch();
    EXPECT_EQ(model().settings().numUndo, 3);
    EXPECT_EQ(model().settings().numSaves, 0);
    // Counting up from the largest int must not wrap round to a negative number.
    EXPECT_GT(model().settings().numStartups, 0);
    EXPECT_EQ(AccentColors::currentColor(), AccentColors::DEFAULT);
    EXPECT_EQ(ColorTheme::bgType(), "blackGrid");

    // Without its last nine bytes the store is unreadable as a whole, so the app starts as if
    // newly installed, and numUndo falls from 3 to 0.
    ASSERT_TRUE(replaceFile(storePath(), readFile(storePath())->chopped(9)));
    restart();
    EXPECT_TRUE(model().isFirstInstall());
    EXPECT_EQ(model().settings().numUndo, 0);
}

// Stores made by hand, which the app reads and writes back at every start: the settings in them must last.
TEST_F(Restart, AStoreThatWasReadOnceIsReadAtEveryStart) {
    // A map of the settings, with one counter, and some other value; the texts so far are the two keys and
    // the counter's name, and the objects the map and the settings.
    const auto storeWith = [](const QByteArray& other) {
        return QByteArray::fromHex("0a 0b 01  11") + "settings" + QByteArray::fromHex("0a 01  0f") +
               "numUndo" + QByteArray::fromHex("04 07 01  0b") + "extra" + other + '\x01';
    };
    // A thousand bytes, followed by 1100 references to them. Written out in full they would take
    // 1.1 million bytes, more than the limit of 1048576, so the sharing has to survive when the
    // store is written back.
    const QByteArray shared = QByteArray::fromHex("09 91 1b 01  0c 8f 51") + QByteArray(1000, 'x') +
                              QByteArray::fromHex("0c 06").repeated(1100);
    const QByteArray namedMembers =
        QByteArray::fromHex("0a 0b 03 54  03 61 01") + QByteArray::fromHex("08 01").repeated(399) + '\x01';
    const QByteArray emptyArray = QByteArray::fromHex("0c 01");
    // The array's marker and three length bytes take 4 bytes where the empty array took 2, hence
    // the further 2 subtracted. The whole store then comes to exactly 1 << 20 bytes.
    const qsizetype fill = (1 << 20) - storeWith(emptyArray).size() - 2;
    const QByteArray atTheLimit =
        "\x0c" + amf3::encode(QByteArray(fill, 'x'))->sliced(1, 3) + QByteArray(fill, 'x');

    start("small-phone");
    for (const QByteArray& other : {shared, namedMembers, atTheLimit}) {
        SCOPED_TRACE(other.first(8).toHex().toStdString());
        ASSERT_TRUE(replaceFile(storePath(), storeWith(other)));
        // Makes sure that the third store, and no other, is exactly as large as the limit.
        ASSERT_EQ(readFile(storePath())->size() == (1 << 20), other == atTheLimit);
        // The first restart reads the store made by hand, the second what the app itself wrote
        // back.
        for (int start = 0; start < 2; ++start) {
            restart();
            EXPECT_EQ(model().settings().numUndo, 7);
            EXPECT_LE(readFile(storePath())->size(), 1 << 20);
        }
    }
}

TEST_F(Restart, BringsBackEveryPixelAtEveryOpacity) {
    // Each row has one opacity and each column one level, so every opacity meets every red level.
    const auto ramp = Bitmap::create({256, 256});
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int level = 0; level < 256; ++level)
            ramp->setPixel(level, alpha, packArgb(alpha, level, 255 - level, level / 2));
    }
    start("small-phone");
    open(*ramp);
    // Taken from the app after opening, so that only the way through the scratch file is compared.
    const QImage before = picture()->image();

    restart();
    ASSERT_TRUE(picture());
    EXPECT_EQ(picture()->image(), before);
    // Row 0 has opacity 0. This pixel was set with red 9, green 246 and blue 4, but nothing of a
    // colour may remain in it.
    EXPECT_EQ(picture()->pixel(9, 0), TRANSPARENT);
    EXPECT_EQ(model().historyList().size(), 1U);
}

TEST_F(Restart, ASmallScreenTakesNoPixelsFromTheLastRunsPictureButStillLimitsANewOne) {
    // Twice as wide as the small phone allows for a new picture, as if left by a device with a
    // larger limit.
    const QByteArray large = scratchRecord("scratch", 2048, 2, 2048 * 2 * 4);
    prepare("small-phone");
    ASSERT_TRUE(replaceFile(scratchPath(), large));
    rig().launch();
    run("tap Edits\ntap Rotate\ntap Apply");
    EXPECT_EQ(picture()->size(), QSize(2048, 2));
    // The same size after an edit shows that all 2048 x 2 pixels were written again.
    EXPECT_EQ(readFile(scratchPath())->size(), large.size());

    open(*photograph({2048, 2}));
    EXPECT_EQ(picture()->size(), QSize(1024, 1));
}

TEST_F(Restart, QuittingLosesNeitherAnEditJustAppliedNorASaveJustAskedFor) {
    start("small-phone");
    open(*photograph({40, 30}));
    run("tap Edits\ntap Rotate\ntap @rotateRight\npace 0\ntap Apply");
    // The edit has been asked for but not yet carried out, which makes sure that it is the
    // quitting that has to finish it.
    ASSERT_EQ(picture()->size(), QSize(40, 30));
    restart();
    EXPECT_EQ(picture()->size(), QSize(30, 40));

    const auto savedFiles = [this] { return QDir(inHome("Documents/Brimlux")).entryList({"*.jpg"}).size(); };
    run("tap @saveButton\ntap Save\npace 0\ntap Low");
    // No file may exist yet, or the restart would prove nothing about the pending save.
    ASSERT_EQ(savedFiles(), 0);
    restart();
    EXPECT_EQ(savedFiles(), 1);
}

TEST_F(Restart, QuittingKeepsNeitherAnUnfinishedEditNorTheOriginalThatCompareShows) {
    start("small-phone");
    open(*photograph({40, 30}));
    run("tap Edits\ntap Rotate\ntap @rotateRight\ntap Apply");
    // The finger goes down and is never lifted, so the original is still on show when the app
    // quits.
    rig().input().touchBegan({0, *tools::screen::touchPointOf(*tools::screen::nodeNamed("compareButton"))});
    ASSERT_EQ(picture()->size(), QSize(40, 30));
    restart();
    EXPECT_EQ(picture()->size(), QSize(30, 40));

    // This second turn is not applied. Had it been kept, the picture would be 40 x 30 again.
    run("tap Edits\ntap Rotate\ntap @rotateRight");
    restart();
    EXPECT_EQ(picture()->size(), QSize(30, 40));
}

TEST_F(Restart, TheScratchFileIsOneTypedRecord) {
    start("small-phone");
    open(*Bitmap::create({2, 1}, Alpha::Opaque, 0xFF112233));
    // The text is split before "bytes" because b is a hexadecimal digit and would be read as part
    // of the escape. No byte of the file may be zero, since the comparison stops at a zero in the
    // literal; the size and the colour meet that. The pixels come last, each with its opacity
    // first.
    EXPECT_EQ(*readFile(scratchPath()), "\x0A\x33\x0Fscratch\x0Bwidth\x0Dheight\x0B"
                                        "bytes\x04\x02\x04\x01\x0C\x11\xFF\x11\x22\x33\xFF\x11\x22\x33");
}

TEST_F(Restart, ADamagedScratchFileGivesAStartWithoutAPicture) {
    const QByteArray sound = scratchRecord("scratch", 2, 2, 16);
    const QByteArray extended = scratchRecordWithTinyMembers(2, 10);
    start("small-phone");
    // Two sides of -2 multiply to the right 16 bytes, so the signs need a check of their own. Two
    // sides of 1 << 27 need 2^56 bytes, which in 32 bits would wrap to 0 and match the empty data.
    // The records with a side of 2049 are consistent but one pixel over the limit. Other cases are
    // far too large because of extra members. Ten tiny extra members do no harm, and the sound
    // record comes last to show that the app has recovered.
    for (const QByteArray& content :
         {QByteArray(), sound.chopped(1), *amf3::encode(7), scratchRecord("other", 2, 2, 16),
          scratchRecord("scratch", 2, 2, 12), scratchRecord("scratch", 2, 2, 20),
          scratchRecord("scratch", -2, -2, 16), scratchRecord("scratch", u"2"_s, 2, 16),
          scratchRecord("scratch", 1 << 27, 1 << 27, 0), scratchRecord("scratch", 2049, 1, 2049 * 4),
          scratchRecord("scratch", 1, 2049, 2049 * 4), scratchRecordWithTinyMembers(2, 4 << 20),
          *amf3::encode(amf3::Record{"scratch",
                                     {{"width", 2},
                                      {"height", 2},
                                      {"bytes", QByteArray(16, 'x')},
                                      {"more", QByteArray(17 << 20, 'x')}}}),
          extended, sound}) {
        ASSERT_TRUE(replaceFile(scratchPath(), content));
        restart();
        EXPECT_EQ(picture() != nullptr, content == sound || content == extended)
            << content.first(std::min<qsizetype>(content.size(), 64)).toHex().toStdString();
    }
}

TEST_F(Restart, AnUnwritableDocumentsFolderDoesNotStopEditing) {
    start("small-phone");
    // The folder has to go before a file can take its name. With a file there, nothing can be
    // written beneath it, yet editing and undoing must go on in memory.
    QDir(inHome("Documents")).removeRecursively();
    ASSERT_TRUE(replaceFile(inHome("Documents"), "a file where the folder belongs"));
    open(*photograph());
    run("tap Edits\ntap Brightness\nslide 1 Brightness\ntap Apply\ntap @undoButton");

    EXPECT_EQ(model().historyList().size(), 2U);
    EXPECT_EQ(model().historyIndex(), 0);
}

}
}
