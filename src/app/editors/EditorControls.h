#pragma once

#include "app/components/buttons/OptionChooser.h"
#include "lib/components/Slider.h"

#include <array>
#include <functional>
#include <span>

namespace brimlux::inline lib {
class CheckBoxButton;
class ColorButton;
}

namespace brimlux::app {

/// The controls of an editor, in rows. Each `add...` appends one to the last row and returns it; when the
/// user changes it, its handler runs, if it has one, and then `changed` is sent. A child that is added in any
/// other way is the editor's to place.
class EditorControls final : public Container {
public:
    /// May capture the editor, which outlives its controls.
    template <class Value>
    using Handler = std::function<void(Value)>;

    Ref<Slider> addSlider(const QString& label, double position, Handler<double> onChange = {});
    /// The handler gets the index of the option.
    Ref<OptionChooser> addChooser(Choices choices, Handler<int> onChange = {});
    Ref<CheckBoxButton> addCheckBox(const QString& label, Handler<bool> onChange = {});
    Ref<ColorButton> addColorButton(Handler<Argb> onChange = {});
    /// Appends a sized view, or a slider, that sends nothing through `changed`.
    void addControl(const Ref<Node>& control);

    /// The next control begins a new row.
    void startRow() { rows_.emplace_back(); }

    /// Gives the controls of each row equal shares of the width. Sliders keep a margin on both sides, and the
    /// others are one finger unit high.
    void layOutRows(double width);

    struct Span {
        double x;
        double width;
    };
    /// Gives the controls, in the order they were added, these places across the rows that `layOutRows` made.
    void setSpans(std::initializer_list<Span> spans);
    /// The same, with the spans given in shares of `width`.
    void setShares(double width, std::span<const Span> shares);

    /// Two sliders in one row: the first keeps a margin on its left, the second starts at the middle.
    static constexpr std::array<Span, 2> SLIDER_PAIR{{{0.025, 0.45}, {0.5, 0.45}}};

    /// Makes the choosers' dialogs nearly as tall as the screen.
    void sizeDialogs(double screenHeight);

    Signal<> changed;

private:
    template <class Value>
    void report(const Handler<Value>& handler, Value value);

    std::vector<std::vector<Ref<Node>>> rows_{1};
};

}
