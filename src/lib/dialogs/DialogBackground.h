#pragma once

#include "lib/view/SizableView.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::inline lib {

/// The panel behind a dialog: a face inside a one-pixel frame, both in the theme's colours.
class DialogBackground : public SizableView {
public:
    /// The face; owners may give it another swatch.
    [[nodiscard]] BitmapNode& inner() const { return *inner_; }

    void updateLayout() override;

protected:
    void build() override;

private:
    Ref<BitmapNode> outer_;
    Ref<BitmapNode> inner_;
};

}
