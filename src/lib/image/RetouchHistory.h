#pragma once

#include "platform/graphics/Bitmap.h"

#include <functional>
#include <vector>

namespace brimlux::inline lib {

/// The fixes made to the working copy of a picture. They are kept as operations rather than as pixels, so
/// that an undo needs no copies and the full-size picture can be given the same fixes.
class RetouchHistory {
public:
    /// Changes a copy of the picture that is `scale` times as wide and as high as the working copy.
    using Fix = std::function<void(Bitmap& picture, QSizeF scale)>;

    /// How many earlier states can be returned to, and which one is given up for one too many.
    struct Limit {
        int states;
        /// 0 is the oldest state, `states` the newest.
        int dropped;
    };

    explicit RetouchHistory(Limit limit) : limit_(limit) {}

    void add(Fix fix);

    [[nodiscard]] bool canUndo() const { return !states_.empty(); }
    /// Forgets the fixes made since the newest state, if there is one.
    void undo();

    /// A copy of `original` with every fix, made in order.
    [[nodiscard]] Ref<Bitmap> replayedOn(const Bitmap& original, QSize workingSize) const;

private:
    Limit limit_;
    std::vector<Fix> fixes_;
    /// A state is the number of fixes that had been made.
    std::vector<std::size_t> states_;
};

}
