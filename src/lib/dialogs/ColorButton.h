#pragma once

#include "lib/components/buttons/LabelButton.h"
#include "lib/events/ChangeEvent.h"

namespace brimlux::inline lib {

/// A "Color:" button with a swatch, which lets the user pick another colour in a `ColorDialog`.
class ColorButton : public LabelButton {
public:
    ColorButton() : LabelButton("Color:") {}

    /// Fills the swatch, which starts out black, without announcing it.
    void setColor(Argb color);

    /// Sent when the user has confirmed a colour.
    ChangeSignal<Argb> changed;

protected:
    void createChildren() override;
    void layOutContent() override;
    void onClick() override;

private:
    Ref<BitmapNode> swatchFrame_;
    Ref<BitmapNode> colorIcon_;
};

}
