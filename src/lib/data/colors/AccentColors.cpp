/*
 * Keeps the accent colour of the run and tells listeners when it really changes.
 */
#include "lib/data/colors/AccentColors.h"

#include "platform/core/Runtime.h"

#include <QRgb>

namespace brimlux::inline lib {
namespace {

// No accent is in force until start-up applies the stored one.
struct AccentState {
    Rgb color = BLACK;
    Signal<Rgb> changed;
};

}

Rgb AccentColors::currentColor() {
    return runState<AccentState>().color;
}

void AccentColors::setCurrentColor(Rgb color) {
    // Alpha is dropped before the comparison. The new colour is stored before the signal goes out,
    // so listeners that call `currentColor` already get it.
    color = rgbOf(color);
    if (std::exchange(runState<AccentState>().color, color) != color)
        changed().emit(color);
}

Rgb AccentColors::inkColor() {
    // `BLUE` has a grey level of 143 and gets black ink; `RED` has 74 and gets white.
    constexpr int MID_LEVEL = 128;
    return qGray(currentColor()) < MID_LEVEL ? WHITE : BLACK;
}

Signal<Rgb>& AccentColors::changed() {
    return runState<AccentState>().changed;
}

}
