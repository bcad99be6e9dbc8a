#pragma once

#include "lib/display/SpriteSheet.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::inline lib {

/// Shows the frames of a sprite sheet, counted from 1, one for each `step` of its owner.
class SpriteSheetClip : public BitmapNode {
public:
    explicit SpriteSheetClip(Ref<const SpriteSheet> sheet);

    [[nodiscard]] int numFrames() const { return static_cast<int>(sheet_->frames.size()); }
    [[nodiscard]] int frameWidth() const { return sheet_->frames.front()->width(); }
    [[nodiscard]] int frameHeight() const { return sheet_->frames.front()->height(); }

    /// The frame that the next step shows. Setting it shows it at once.
    [[nodiscard]] int currentFrame() const { return currentFrame_; }
    void setCurrentFrame(int frame);

    [[nodiscard]] bool isPlaying() const { return isPlaying_; }
    void playFrom(int frame, bool loop = false);
    /// Plays a labelled run; a label that the sheet lacks starts nothing.
    void playFrom(const QString& label, bool loop = false);
    /// Plays on to the end of the sheet.
    void play();
    void stop() { isPlaying_ = false; }
    void stopAt(int frame);

    /// A run ends, or starts again, on reaching its last frame, which is therefore never stepped to.
    void step();

    /// Sent when a run that does not loop has ended.
    Signal<> complete;

private:
    Ref<const SpriteSheet> sheet_;
    SpriteSheet::Run run_;
    int currentFrame_ = 1;
    bool isPlaying_ = false;
    bool isLooping_ = false;
};

}
