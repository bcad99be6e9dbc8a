#pragma once

#include "platform/display/Container.h"

#include <optional>

namespace brimlux::app {

class MainContext;

/// The whole app. Put on the stage, it sets the theme, and a moment later builds its view and its context.
class Brimlux final : public Container {
public:
    /// `launchUrl` is the path or file URL of a picture to open, where the app was given one.
    explicit Brimlux(std::optional<QString> launchUrl = std::nullopt) : launchUrl_(std::move(launchUrl)) {}

    /// Null until the app has started.
    [[nodiscard]] Ref<MainContext> context() const { return context_; }

private:
    void build() override;
    void start();

    std::optional<QString> launchUrl_;
    Ref<MainContext> context_;
};

}
