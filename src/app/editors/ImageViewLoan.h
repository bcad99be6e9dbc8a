#pragma once

#include "platform/core/Connection.h"

#include <optional>
#include <vector>

namespace brimlux::inline platform {
class Node;
}

namespace brimlux::app {

class ImageView;

/// An editor's use of the picture view. When the loan ends, the view zooms, pans and shows as it did at the
/// start, and the overlays and listeners that were entered here are gone.
class ImageViewLoan {
public:
    explicit ImageViewLoan(ImageView& view);
    ImageViewLoan(const ImageViewLoan&) = delete;
    ImageViewLoan& operator=(const ImageViewLoan&) = delete;
    ~ImageViewLoan();

    void enter(Ref<Node> overlay);
    void enter(Connection listener);

    /// Ends the listeners ahead of the rest.
    void disconnect();

private:
    Ref<ImageView> view_;
    bool wasVisible_;
    bool wasZoomEnabled_;
    bool wasPanEnabled_;
    bool wasZoomRecognized_;
    bool wasPanRecognized_;
    std::optional<int> panTouchCount_;
    std::vector<Ref<Node>> overlays_;
    std::vector<Connection> listeners_;
};

}
