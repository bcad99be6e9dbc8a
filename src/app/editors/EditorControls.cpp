/*
 * Ties each control's own signal to the handler that came with it and then to the shared `changed`
 * signal, and places the controls. `addControl` puts a control into the display tree and into the
 * last row together. `layOutRows` computes the geometry row by row; `setSpans` and `setShares` may
 * then replace the horizontal places, and leave heights and vertical centring alone.
 */
#include "app/editors/EditorControls.h"

#include "lib/components/buttons/CheckBoxButton.h"
#include "lib/dialogs/ColorButton.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {
namespace {

// Shares of the screen's width and of its height.
constexpr double SLIDER_MARGIN = 0.025;
constexpr double DIALOG_HEIGHT = 0.9;

}

template <class Value>
void EditorControls::report(const Handler<Value>& handler, Value value) {
    // Handlers are optional, and calling an empty `std::function` throws.
    if (handler)
        handler(value);
    // Comes after the handler, so that whoever listens finds the new value already stored.
    changed.emit();
}

Ref<Slider> EditorControls::addSlider(const QString& label, double position, Handler<double> onChange) {
    const auto slider = make<Slider>(position, label);
    slider->changed.connect(*this, [this, handler = std::move(onChange)](const ChangeEvent<double>& change) {
        report(handler, change.newValue);
    });
    addControl(slider);
    return slider;
}

Ref<OptionChooser> EditorControls::addChooser(Choices choices, Handler<int> onChange) {
    const auto chooser = make<OptionChooser>(std::move(choices));
    chooser->bg().setVisible(false);
    chooser->chosen.connect(*this,
                            [this, handler = std::move(onChange)](int index) { report(handler, index); });
    addControl(chooser);
    return chooser;
}

Ref<CheckBoxButton> EditorControls::addCheckBox(const QString& label, Handler<bool> onChange) {
    const auto box = make<CheckBoxButton>(label);
    // Captures the box by reference: a counted handle inside the box's own signal would keep the
    // box alive for good.
    box->clicked.connect(
        *this, [this, handler = std::move(onChange), &box = *box] { report(handler, box.isSelected()); });
    addControl(box);
    return box;
}

Ref<ColorButton> EditorControls::addColorButton(Handler<Argb> onChange) {
    const auto button = make<ColorButton>();
    button->bg().setVisible(false);
    button->changed.connect(*this, [this, handler = std::move(onChange)](const ChangeEvent<Argb>& change) {
        report(handler, change.newValue);
    });
    addControl(button);
    return button;
}

void EditorControls::addControl(const Ref<Node>& control) {
    addChild(control);
    // `rows_` starts out with one empty row, so `back()` is valid before any call of `startRow`.
    rows_.back().push_back(control);
}

void EditorControls::sizeDialogs(double screenHeight) {
    const double height = std::max<double>(DeviceUtils::dialogHeight(), screenHeight * DIALOG_HEIGHT);
    for (const Ref<Node>& control : children()) {
        if (auto* chooser = dynamic_cast<OptionChooser*>(control.get()))
            chooser->setDialogSize(DeviceUtils::dialogWidth(), height);
    }
}

void EditorControls::layOutRows(double width) {
    double top = 0;
    for (const auto& row : rows_) {
        double rowHeight = 0;
        for (std::size_t column = 0; const Ref<Node>& control : row) {
            // Only the left edge is rounded here, so errors do not add up: three controls across
            // 320 start at 0, 107 and 213. An empty row never gets to this division and adds no
            // height.
            const double share = width / row.size();
            const double left = std::round(share * column++);
            if (dynamic_cast<const Slider*>(control.get())) {
                // The margin is a share of the whole width, not of the column: at 400, two sliders
                // start at 10 and 210, each 180 wide.
                const double margin = std::round(width * SLIDER_MARGIN);
                control->setX(left + margin);
                control->setWidth(std::round(share) - 2 * margin);
            } else {
                control->setGeometry(left, top, share, DeviceUtils::hitSize());
            }
            rowHeight = std::max(rowHeight, std::ceil(control->bounds().height()));
        }
        // Needs a second pass, as the row's height is known only once each control has been
        // measured. In a row from 50 with height 40, a control whose bounds run from 0 to 20 gets
        // y = 50 + 20 - 10 = 60.
        for (const Ref<Node>& control : row)
            control->setY(std::floor(top + rowHeight / 2 - control->bounds().center().y()));
        top += rowHeight;
    }
}

void EditorControls::setSpans(std::initializer_list<Span> spans) {
    setShares(1, {spans.begin(), spans.size()});
}

void EditorControls::setShares(double width, std::span<const Span> shares) {
    for (std::size_t index = 0; const auto& [x, share] : shares) {
        // Spans are matched to children by index, regardless of rows. Controls beyond the last
        // span keep their place.
        Node& control = *children().at(index++);
        control.setX(std::round(x * width));
        control.setWidth(std::round(share * width));
    }
}

}
