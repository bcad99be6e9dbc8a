/*
 * Checks where the first window goes on a screen and how the command line is read. The placement
 * is tested twice: as plain arithmetic over made-up screens, then with a real window whose frame
 * is known after it is shown. The command line tests pass argument lists to launchPathOf and
 * requestOf, with the program's own name as the first entry.
 */
#include "host/WindowPlacement.h"

#include "host/CommandLine.h"
#include "host/StageWindow.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

#include <QScreen>

#include <gtest/gtest.h>

namespace brimlux::host {
namespace {

TEST(WindowPlacementTest, TheWindowAndItsFrameFitTheFreeAreaOfTheScreen) {
    struct Case {
        const char* screen;
        QRect available;
        QMargins frame;
        QRect fitted;
    };
    // A scale factor of 2 halves what the screen reports: 2560 x 1600 pixels are 1280 x 800.
    for (const auto& [screen, available, frame, fitted] : {
             // The preferred 1280 x 800 is kept and centred where it fits: (1920 - 1280) / 2 = 320
             // and (1080 - 800) / 2 = 140. In the next case the frame takes 30 + 1 of the 768
             // rows, which leaves 737, and x is (1366 - 1282) / 2 + 1 = 43.
             Case{"roomy", {0, 0, 1920, 1080}, {}, {320, 140, 1280, 800}},
             Case{"1366 x 768 with a title bar", {0, 0, 1366, 768}, {1, 30, 1, 1}, {43, 30, 1280, 737}},
             Case{"2560 x 1600 at twice", {0, 0, 1280, 800}, {2, 32, 2, 2}, {2, 32, 1276, 766}},
             Case{"a panel at the top", {0, 40, 1280, 728}, {}, {0, 40, 1280, 728}},
             Case{"a second screen", {1920, 0, 1280, 1024}, {1, 20, 1, 1}, {1921, 122, 1278, 800}},
         }) {
        EXPECT_EQ(WindowPlacement::fitted(WindowPlacement::PREFERRED_SIZE, available, frame), fitted)
            << screen;
        // The frame counts too: a title bar outside the free area would fail here even if the
        // content fitted.
        EXPECT_TRUE(available.contains(fitted.marginsAdded(frame))) << screen;
    }
}

TEST(WindowPlacementTest, TheFirstWindowFitsItsScreenOnceItsFrameIsKnownAndGivesTheStageThatSize) {
    Runtime runtime;
    Stage& stage = Stage::current();
    StageWindow window(stage);
    // Made before show(), so it is in place when the frame becomes known.
    const WindowPlacement placement(window);
    window.show();
    const QRect available = window.screen()->availableGeometry();
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    // Without a frame around the window the checks below would prove nothing about it.
    ASSERT_NE(inner, outer);
    EXPECT_TRUE(available.contains(outer));
    // QRect's right and bottom lie one short of the true edge, but the differences cancel that
    // out.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    EXPECT_EQ(inner, WindowPlacement::fitted(WindowPlacement::PREFERRED_SIZE, available, frame));
    // The stage is measured in device pixels, the window in logical ones.
    EXPECT_EQ(stage.size(), window.size() * window.devicePixelRatioF());
}

TEST(CommandLineTest, TheFirstArgumentNamesThePictureAsAnAbsolutePath) {
    // Relative paths start from the given directory and have their ".." resolved. A "#" in a plain
    // path stays, a file URL has its percent codes decoded, and a colon alone doesn't make a name
    // a URL. An empty argument counts as no picture.
    for (const auto& [arguments, launchPath] :
         std::initializer_list<std::pair<QStringList, std::optional<QString>>>{
             {{"brimlux"}, std::nullopt},
             {{"brimlux", ""}, std::nullopt},
             {{"brimlux", "photo.jpg"}, "/home/me/photo.jpg"},
             {{"brimlux", "../pictures/a b#1.png"}, "/home/pictures/a b#1.png"},
             {{"brimlux", "/media/card/x.webp", "ignored.jpg"}, "/media/card/x.webp"},
             {{"brimlux", "file:///media/card/100%25%20off.gif"}, "/media/card/100% off.gif"},
             {{"brimlux", "a:b.jpg"}, "/home/me/a:b.jpg"},
         })
        EXPECT_EQ(launchPathOf(arguments, "/home/me"), launchPath) << arguments.join(' ').toStdString();
}

TEST(CommandLineTest, AsksForHelpOrTheVersionWhereverTheOptionStandsBeforeTwoDashes) {
    // Two dashes end the options, so what follows is a name. In the last case "--help" stands in
    // the program's own place and is not read as an option.
    for (const auto& [arguments, request] : std::initializer_list<std::pair<QStringList, CommandLineRequest>>{
             {{"brimlux"}, CommandLineRequest::run},
             {{"brimlux", "photo.jpg"}, CommandLineRequest::run},
             {{"brimlux", "--help"}, CommandLineRequest::printHelp},
             {{"brimlux", "-h"}, CommandLineRequest::printHelp},
             {{"brimlux", "photo.jpg", "--version"}, CommandLineRequest::printVersion},
             {{"brimlux", "--", "--help"}, CommandLineRequest::run},
             {{"--help"}, CommandLineRequest::run},
         })
        EXPECT_EQ(requestOf(arguments), request) << arguments.join(' ').toStdString();
}

}
}
