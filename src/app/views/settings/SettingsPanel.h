#pragma once

#include "lib/view/SizableView.h"

#include <array>

namespace brimlux::app {

class BgColorRenderer;
class LinkRenderer;
class ThemeColorRenderer;

/// The settings, from top to bottom: background, accent colour, and rows to rate the app, to write to its
/// makers and to share it.
class SettingsPanel final : public SizableView {
public:
    [[nodiscard]] BgColorRenderer& bgRenderer() const { return *bgRenderer_; }
    [[nodiscard]] ThemeColorRenderer& colorRenderer() const { return *colorRenderer_; }
    [[nodiscard]] LinkRenderer& reviewAppRenderer() const { return *reviewAppRenderer_; }
    [[nodiscard]] LinkRenderer& contactRenderer() const { return *contactRenderer_; }

    void updateLayout() override;

private:
    void build() override;

    Ref<SizableView> bg_;
    Ref<BgColorRenderer> bgRenderer_;
    Ref<ThemeColorRenderer> colorRenderer_;
    Ref<LinkRenderer> reviewAppRenderer_;
    Ref<LinkRenderer> contactRenderer_;
    std::array<Ref<Node>, 5> rows_;
    /// One between every two rows.
    std::array<Ref<Node>, 4> dividers_;
};

}
