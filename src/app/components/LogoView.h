#pragma once

#include "platform/display/Container.h"

namespace brimlux::inline platform {
class TextField;
}

namespace brimlux::app {

/// The product's name in the accent colour, followed by its version number.
class LogoView final : public Container {
public:
    /// The name alone.
    [[nodiscard]] Node& words() const { return *words_; }

    /// Shows the first three parts of the number.
    void setVersion(const QString& versionNumber);

private:
    void build() override;
    void followTheme();

    Ref<Container> words_;
    Ref<TextField> versionText_;
};

}
