#pragma once

#include "platform/display/Container.h"

namespace brimlux::inline platform {
class TextField;
}

namespace brimlux::app {

/// An editor's advice, which hangs from the top edge for a few seconds. It is as tall as its wrapped text.
class InstructionBanner final : public Container {
public:
    void setText(const QString& text);
    void setScreenWidth(int width);

    /// Starts the timeline that slides the banner in and, later, out again.
    void play();

protected:
    void build() override;

private:
    void updateLayout();
    void place();

    Ref<Node> bg_;
    Ref<TextField> text_;
    int screenWidth_ = 0;
    double shownShare_ = 0;
    bool isEntering_ = true;
};

}
