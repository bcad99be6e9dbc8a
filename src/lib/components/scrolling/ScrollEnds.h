#pragma once

#include <limits>

namespace brimlux::inline lib {

/// How much of the item that a scrolling window cuts at its end must show, as shares of the item's face:
/// enough to be seen there, and too little to look whole.
struct EndingShare {
    double least;
    double most;
};

/// How much of the tile at the end of a sideways strip shows: enough to see what it is, plainly cut.
inline constexpr EndingShare STRIP_END{0.4, 0.6};

/// Items of one size, one after another, of which each shows a face that a window's end may cut.
struct ItemRun {
    int count = 0;
    /// From the start of one item to the start of the next, in pixels.
    double pitch = 0;
    /// Where the face lies within an item, in pixels.
    double faceStart = 0;
    double faceLength = 0;
};

/// The length, in whole pixels, nearest to `length` at which a window on the run shows every face whole,
/// or else whole items and then `share` of the next face. It lies within a pitch of `length` and no
/// further than `longest`. Where growing by no more than a pitch shows every item, the window shows them
/// all. `length` itself when no length fits.
[[nodiscard]] double revealingLength(const ItemRun& run, double length, double longest, EndingShare share);

/// Whether a pitch is whole pixels, or any length, for items placed at rounded multiples of it.
enum class PitchGrain { Whole, Any };

/// The pitch nearest to `pitch` and no more than `largest` at which a window `length` long shows `count`
/// items whole, or else whole items and then `share` of the next, with no gaps; the whole item is its face.
/// `pitch` itself when no pitch fits.
[[nodiscard]] double revealingPitch(int count, double pitch, double length, EndingShare share,
                                    double largest = std::numeric_limits<double>::infinity(),
                                    PitchGrain grain = PitchGrain::Whole);

}
