// The edit screen on the largest device: opening a photograph, and the frames of its motions.

#include "Fixtures.h"
#include "FrameBudget.h"
#include "app/MainContext.h"
#include "app/events/ModelEvent.h"
#include "driver/Screen.h"
#include "platform/graphics/Codecs.h"
#include "platform/storage/Files.h"

namespace brimlux::bench {
namespace {

constexpr int CAMERA_QUALITY = 92;

/// From the tap on "Gallery" until the model announces the picture.
double timeToOpen(const QByteArray& file, const QString& name) {
    // Each measurement has an app of its own, with the file in place and the image button tapped
    // before the clock starts.
    RunningApp running;
    const QString path = running.inHome(name);
    std::ignore = *replaceFile(path, file);
    running.run("pick " + path + "\ntap @imageButton");

    Object listener;
    // Zero stands for no announcement yet, which the check after the tap relies on.
    Duration taken{};
    const auto start = std::chrono::steady_clock::now();
    // The listener notes the time itself, so whatever the script still waits for after the
    // announcement is not counted.
    running.rig().context().bus().on(app::ModelEvent::SOURCE_CHANGED, listener,
                                     [&] { taken = std::chrono::steady_clock::now() - start; });
    running.run("tap Gallery");
    if (taken == 0ms)
        qFatal("The photograph did not open");
    // The bare count is set against a yardstick in milliseconds, so Duration has to count in
    // milliseconds.
    return taken.count();
}

void scrollTheStrip(RunningApp& running) {
    constexpr double STRIP_Y = 1200;
    for (const auto& [from, to] : {std::pair(1900.0, 200.0), std::pair(200.0, 1900.0)}) {
        running.rig().hand().drag({{from, STRIP_Y}, {to, STRIP_Y}});
        // Settling is part of the action, so the frames that pass after the drag are recorded too.
        running.rig().settle();
    }
}

/// A corner to the middle and half way back, then the whole frame about the picture.
void dragTheCropFrame(RunningApp& running) {
    const QPointF corner = tools::screen::areaOf(*tools::screen::nodeNamed("cropTL")).center();
    const QPointF middle = *running.rig().pointOnPicture({0.5, 0.5});
    // With the corner at (200, 200) and the middle at (1000, 800), this drag ends at (600, 500).
    running.rig().hand().drag({corner, middle, (corner + middle) / 2});
    running.run("drag 0.6 0.6 0.35 0.35 0.6 0.35 0.35 0.6");
}

std::vector<Budget> budgets() {
    const QByteArray jpeg = *encodeJpeg(*photograph(TWELVE_MEGAPIXELS), CAMERA_QUALITY);
    const QByteArray png = *encodePng(*photograph(TWELVE_MEGAPIXELS));
    // The opening contenders return their own time instead of going through timed(), which would
    // count the app's launch as well. At a limit of 0.85, a whole decode of 400 ms allows 340 ms.
    return {
        {{"opening 12 megapixels", [=] { return timeToOpen(jpeg, "camera.jpg"); }},
         {timed("QImage, whole", [=] { QImage::fromData(jpeg, "jpeg"); })},
         0.85},
        {{"opening 12 megapixels of PNG", [=] { return timeToOpen(png, "camera.png"); }},
         {timed("QImage, whole", [=] { QImage::fromData(png, "png"); })},
         1},
        frameBudget("a menu slides", script("tap Edits\ntap Edits"),
                    script("tap Edits\ntap Extras\ntap Extras")),
        frameBudget("a strip scrolls", script("tap Edits"), scrollTheStrip),
        frameBudget("the picture is pinched", script(""),
                    script("pinch 3\npinch 0.33\npinch 0.4\npinch 2.5")),
        frameBudget("the crop frame is dragged", script("tap Edits\ntap Crop\nwait 7000"), dragTheCropFrame),
    };
}

// The first table entered under a name stays, so no other group may be called "screen".
const BudgetTable TABLE{"screen", budgets};

}
}
