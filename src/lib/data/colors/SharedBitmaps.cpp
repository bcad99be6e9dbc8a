/*
 * Hands out one-pixel bitmaps that views share. The five themed ones are refilled in place when
 * the mode or the accent changes, so a view that holds one needs no new bitmap. Swatches of fixed
 * colours are made on first request and are not refilled.
 */
#include "lib/data/colors/SharedBitmaps.h"

#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/ColorTheme.h"
#include "platform/core/Runtime.h"

namespace brimlux::inline lib {
namespace {

// A colour that `opaque` leaves unchanged gets an opaque bitmap. Others, such as `TRANSPARENT`,
// need the alpha channel to keep their own alpha.
Ref<Bitmap> makeSwatch(Argb color = opaque(BLACK)) {
    return Bitmap::create({1, 1}, color == opaque(color) ? Alpha::Opaque : Alpha::Transparent, color);
}

struct Swatches final : Object {
    Swatches() {
        // Ahead of the views, some of which draw swatches into pictures of their own.
        constexpr int PRIORITY = 1;
        ColorTheme::whiteModeChanged().connect(*this, &Swatches::refill, PRIORITY);
        AccentColors::changed().connect(*this, &Swatches::refill, PRIORITY);
        // The bitmaps are made black before this body runs; this call gives them the colours
        // already in force, which no signal would announce again.
        refill();
    }

    void refill() const {
        accent->fill(opaque(AccentColors::currentColor()));
        stroke->fill(opaque(ColorTheme::strokeColor()));
        underlay->fill(opaque(ColorTheme::underlayColor()));
        bg->fill(opaque(ColorTheme::bgColor()));
        bg2->fill(opaque(ColorTheme::bgColor2()));
    }

    Ref<Bitmap> accent = makeSwatch();
    Ref<Bitmap> stroke = makeSwatch();
    Ref<Bitmap> underlay = makeSwatch();
    Ref<Bitmap> bg = makeSwatch();
    Ref<Bitmap> bg2 = makeSwatch();
    std::map<Argb, Ref<Bitmap>> fixed;
};

}

Ref<Bitmap> SharedBitmaps::accentColor() {
    return runState<Swatches>().accent;
}

Ref<Bitmap> SharedBitmaps::strokeColor() {
    return runState<Swatches>().stroke;
}

Ref<Bitmap> SharedBitmaps::underlayColor() {
    return runState<Swatches>().underlay;
}

Ref<Bitmap> SharedBitmaps::bgColor() {
    return runState<Swatches>().bg;
}

Ref<Bitmap> SharedBitmaps::bgColor2() {
    return runState<Swatches>().bg2;
}

Ref<Bitmap> SharedBitmaps::fixed(Argb color) {
    // A new key yields a null entry, which is filled once. The key includes alpha, so two
    // strengths of one colour are two swatches.
    Ref<Bitmap>& swatch = runState<Swatches>().fixed[color];
    if (!swatch)
        swatch = makeSwatch(color);
    return swatch;
}

}
