#pragma once

#include "lib/components/buttons/LabelButton.h"

namespace brimlux::app {

/// The floating "Undo" button of an editor. Left alone for a while, it fades and takes itself off its parent.
class UndoButton final : public LabelButton {
public:
    static constexpr Duration IDLE_TIME = 3500ms;

    UndoButton() : LabelButton("Undo") {}

    void show();
    void hide();

    /// Holds the button on screen, as while a coach mark points at it. The idle time starts anew afterwards.
    void setPaused(bool isPaused);

private:
    void createChildren() override;
    void layOutContent() override;
    void restartIdleTime();

    bool isPaused_ = false;
    ScopedTween fade_;
    ScopedConnection idleLimit_;
};

}
