#pragma once

#include "lib/view/SizableView.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::inline lib {
class Image;
}

namespace brimlux::app {

class SaveMenu;

/// The screen on which the finished picture is saved or shared: the picture above a strip of destinations.
class SaveView final : public SizableView {
public:
    [[nodiscard]] SaveMenu& bottomMenu() const { return *bottomMenu_; }
    /// Off the display until it rises.
    [[nodiscard]] const lib::Image& image() const { return *image_; }

    /// The picture stays out of sight until the next `transitionIn`.
    void setPreview(Ref<Bitmap> picture);
    /// Lets the picture rise into place, if there is one.
    void transitionIn() override;

    void updateLayout() override;

private:
    void build() override;

    Ref<lib::Image> image_;
    Ref<SaveMenu> bottomMenu_;
};

}
