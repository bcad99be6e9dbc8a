// The frames of placing a sticker and of typing into a speech bubble, on the largest device.

#include "FrameBudget.h"
#include "driver/Screen.h"

namespace brimlux::bench {
namespace {

// The last touch brings the faded handles back.
constexpr auto PICK_STICKER =
    "tap Extras\ntap Stickers\ntap hats\ntap @tile1\nslide 0.8 Hue\npace 300\ntouch 0.15 0.2";

/// From a small sticker to one that covers most of the picture, and back.
void resizeTheSticker(RunningApp& running) {
    const QPointF handle = tools::screen::areaOf(**running.rig().hand().reach("@resizeButton")).center();
    running.rig().hand().drag({handle, handle + QPointF(1000, 650), handle - QPointF(150, 120), handle});
}

std::vector<Budget> budgets() {
    return {
        frameBudget("a sticker is dragged", script(PICK_STICKER),
                    script("drag 0.15 0.2 0.85 0.3 0.5 0.8 0.15 0.2")),
        frameBudget("a sticker is resized", script(PICK_STICKER), resizeTheSticker),
        frameBudget("a bubble is typed into", script("tap Extras\ntap Speech\ntap @tile1\ntap @bubbleText"),
                    script("pace 0\ntype " + QString("Wish you were here! ").repeated(7))),
    };
}

const BudgetTable TABLE{"layers", budgets};

}
}
