#pragma once

#include "lib/view/SizableView.h"
#include "platform/graphics/Bitmap.h"

#include <array>

namespace brimlux::inline lib {
class AnimatedDiv;
class ColorGrid;
class LabelButton;
class Slider;
}

namespace brimlux::app {

class ScrollingBitmapGrid;

/// The controls of a frame of any colour or pattern: a tab of each to choose from, and sliders for its size,
/// its corners and a wash over it. It only announces the choices, and takes no touches until `init`.
class FrameBgEditor final : public SizableView {
public:
    enum class Tab { Colors, Patterns };

    /// Loads the patterns, which takes a moment, and builds the grids and the sliders.
    void init();

    [[nodiscard]] Tab currentTab() const { return currentTab_; }
    void setCurrentTab(Tab tab);

    /// The opacity of a wash: of white when positive, of black when negative.
    [[nodiscard]] double fadeLevel() const { return fadeLevel_; }
    /// The frame's width and its corners' roundness, each from 0 to 1.
    [[nodiscard]] double padding() const { return padding_; }
    [[nodiscard]] double cornerRadius() const { return cornerRadius_; }

    void updateLayout() override;

    /// Sent with the tile to fill the frame with.
    Signal<const Ref<Bitmap>&> bgChanged;
    Signal<double> fadeLevelChanged;
    Signal<double> paddingChanged;
    Signal<double> cornerRadiusChanged;

private:
    struct TabHeader {
        Tab tab;
        Ref<LabelButton> button;
        Ref<AnimatedDiv> underline;
    };

    void build() override;
    [[nodiscard]] TabHeader addTab(Tab tab, const QString& label);
    void createPickers();
    void createSliders();
    void layOutTabs();
    void layOutChoices(double margin);

    void onColorChosen(std::optional<Rgb> color);
    void onPatternChosen(const Ref<Bitmap>& pattern);
    void onFadeMoved(double position);

    Tab currentTab_ = Tab::Colors;
    double fadeLevel_ = 0;
    double padding_ = 0.5;
    double cornerRadius_ = 0.25;

    Ref<Node> bg_;
    Ref<Node> divider_;
    Ref<Node> loadingText_;
    std::array<TabHeader, 2> tabs_;
    Ref<Container> layer_;
    // Null until `init`.
    Ref<ColorGrid> colorPicker_;
    Ref<ScrollingBitmapGrid> bgPicker_;
    Ref<Slider> bgFadeSlider_;
    Ref<Slider> paddingSlider_;
    Ref<Slider> cornerRadiusSlider_;
};

}
