#pragma once

#include "lib/display/BorderBox.h"
#include "lib/events/ChangeEvent.h"

namespace brimlux::inline lib {

/// A palette on which a highlight snaps to the cell under the finger.
class ColorPanel : public Container {
public:
    /// Black until a cell has been touched.
    [[nodiscard]] Argb currentColor() const { return currentColor_; }
    void setCurrentColor(Argb color);

    ChangeSignal<Argb> changed;

protected:
    void build() override;

private:
    void pickUnderPointer();

    Argb currentColor_ = opaque(BLACK);
    Ref<BitmapNode> palette_;
    Ref<BorderBox> highlight_;
};

}
