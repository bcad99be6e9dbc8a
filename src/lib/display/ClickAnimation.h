#pragma once

#include "lib/display/SpriteSheetClip.h"
#include "platform/display/Container.h"

namespace brimlux::inline lib {

/// The ripple of a tap, in the accent colour and centred on its origin. It ignores touches. Its owner steps
/// it; one that does not play is a filled disc.
class ClickAnimation : public Container {
public:
    explicit ClickAnimation(bool play = false) : playsAtOnce_(play) {}

    [[nodiscard]] SpriteSheetClip& spriteSheet() const { return *spriteSheet_; }

protected:
    void build() override;

private:
    bool playsAtOnce_;
    Ref<SpriteSheetClip> spriteSheet_;
};

}
