/*
 * Plays runs of a shared sheet at the pace of its owner's calls to `step`.
 */
#include "lib/display/SpriteSheetClip.h"

namespace brimlux::inline lib {

// The base is built before `sheet_` takes over the parameter, and `run_` after it, since
// `numFrames` reads `sheet_`.
SpriteSheetClip::SpriteSheetClip(Ref<const SpriteSheet> sheet)
    : BitmapNode(sheet->frames.front()), sheet_(std::move(sheet)), run_{1, numFrames()} {}

void SpriteSheetClip::setCurrentFrame(int frame) {
    currentFrame_ = std::clamp(frame, 1, run_.last);
    setBitmapData(sheet_->frames[currentFrame_ - 1]);
}

void SpriteSheetClip::playFrom(int frame, bool loop) {
    isLooping_ = loop;
    if (frame < 1)
        return;
    setCurrentFrame(frame);
    isPlaying_ = true;
}

void SpriteSheetClip::playFrom(const QString& label, bool loop) {
    isLooping_ = loop;
    if (const auto found = sheet_->labels.find(label); found != sheet_->labels.end()) {
        run_ = found->second;
        playFrom(run_.first, loop);
    }
}

void SpriteSheetClip::play() {
    // A labelled run would otherwise still set the end.
    run_.last = numFrames();
    isPlaying_ = true;
}

void SpriteSheetClip::stopAt(int frame) {
    playFrom(frame);
    stop();
}

void SpriteSheetClip::step() {
    if (!isPlaying_)
        return;
    // In a run from 1 to 3, two steps show 1 and 2; the third finds 3 and ends the run, back on
    // frame 1.
    const bool isAtEnd = currentFrame_ >= run_.last;
    if (isAtEnd && !isLooping_) {
        stopAt(1);
        // Sent last, so that a listener can start another run without its being undone here.
        complete.emit();
        return;
    }
    setCurrentFrame(isAtEnd ? run_.first : currentFrame_);
    ++currentFrame_;
}

}
