#pragma once

#include "platform/core/Tween.h"
#include "platform/display/Container.h"

namespace brimlux::app {

class SettingsPanel;

/// Slides the settings panel out from under the top bar and dims everything else. It lies beneath the bar's
/// face, and its `veil` above it; both are in the bar's units.
class SettingsDropDown final : public Container {
public:
    /// Covers the bar's buttons while the panel is out, and holds the arrows that point at the logo.
    [[nodiscard]] const Ref<Container>& veil() const { return veil_; }

    /// Opens the panel under the bar's face, or closes it when it is open. Does nothing while it is closing.
    void toggle(const QRectF& barFace, double barHeight, const QRectF& logo);
    void close();
    void closeAtOnce();

private:
    void build() override;
    void open(const QRectF& barFace, double barHeight, const QRectF& logo);
    /// The pointer arrows stand beside the logo, on the panel's top edge where the panel comes to rest, and
    /// lie over the bar so that they are seen.
    void showIndicators(const QRectF& logo, QPointF panelAtRest);
    void removeCovers();

    Ref<Container> dimCover_;
    Ref<Container> veil_;
    Ref<SettingsPanel> panel_;
    ScopedTween slide_;
};

}
