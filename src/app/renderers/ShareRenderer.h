#pragma once

#include "platform/display/Container.h"

namespace brimlux::app {

/// The row of the settings panel that recommends the app itself on Facebook or Twitter. Its buttons act by
/// themselves, and do nothing in a build without a link to the app's page.
class ShareRenderer final : public Container {
public:
    /// Keeps the buttons against the right edge; nothing is scaled.
    void setWidth(double width) override;

protected:
    void build() override;

private:
    Ref<Container> facebookButton_;
    Ref<Container> twitterButton_;
};

}
