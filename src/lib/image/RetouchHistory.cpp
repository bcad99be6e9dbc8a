/*
 * Keeps fixes as a list of functions and each state as a length of that list, so `undo` merely
 * cuts the list back.
 */
#include "lib/image/RetouchHistory.h"

namespace brimlux::inline lib {

void RetouchHistory::add(Fix fix) {
    // Counted before the fix goes in, so undoing removes it.
    states_.push_back(fixes_.size());
    // Giving up a state keeps its fixes. With a limit of 2, a third fix makes the states 0, 1, 2;
    // dropping index 2 leaves 0, 1, and one undo then takes back two fixes.
    if (std::ssize(states_) > limit_.states)
        states_.erase(states_.begin() + limit_.dropped);
    fixes_.push_back(std::move(fix));
}

void RetouchHistory::undo() {
    if (!canUndo())
        return;
    fixes_.resize(states_.back());
    states_.pop_back();
}

Ref<Bitmap> RetouchHistory::replayedOn(const Bitmap& original, QSize workingSize) const {
    const QSizeF scale(static_cast<double>(original.width()) / workingSize.width(),
                       static_cast<double>(original.height()) / workingSize.height());
    Ref<Bitmap> picture = original.clone();
    for (const Fix& fix : fixes_)
        fix(*picture, scale);
    return picture;
}

}
