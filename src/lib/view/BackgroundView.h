#pragma once

#include "lib/view/SizableView.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::inline lib {

/// Paints the theme's background type behind every screen, and follows its changes.
class BackgroundView : public SizableView {
public:
    void updateLayout() override;

protected:
    void build() override;

private:
    void loadPicture();

    Ref<Bitmap> picture_;
    bool isTiled_ = false;
};

}
