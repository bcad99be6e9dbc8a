#pragma once

#include "lib/events/ChangeEvent.h"
#include "platform/display/Container.h"

#include <limits>

namespace brimlux::inline platform {
class TextField;
}

namespace brimlux::inline lib {
class BorderBox;
}

namespace brimlux::app {

/// A caption to type into, which fits its font size to its width: one line while that is legible, then two.
/// The outline lies around the text, a little away from it.
class MemeTextField : public Container {
public:
    /// A line grows up to `maxSize` and shrinks down to `minSize`; two lines shrink to half of that. A
    /// caption that starts out above `maxSize` stays there until it wraps.
    void setSizeRange(int minSize, int maxSize);
    /// A caption that would be higher shrinks further, below the sizes of two lines, until it fits. None by
    /// default.
    void setMaxHeight(double height);

    [[nodiscard]] const QString& text() const;
    [[nodiscard]] TextField& textField() const { return *textField_; }

    /// The outline shows the user where to type.
    void setBordersVisible(bool areVisible);

    /// Fits the text to the new width. The height follows the text; both include the outline.
    void setWidth(double width) override;
    /// Fits the text now, ahead of the pause that follows a key: to be called before it is flattened.
    void updateText();

    /// Sent at every change of the text, and when the focus leaves.
    ChangeSignal<QString> changed;
    /// Sent after every fit, which may have changed the height.
    Signal<> fitted;

protected:
    void build() override;
    /// Chooses the face, the colour and the first size. The field is then made to wrap, grow and take input.
    [[nodiscard]] virtual Ref<TextField> createTextField();

private:
    void onTextChanged();

    int minSize_ = 50;
    int maxSize_ = 70;
    double maxHeight_ = std::numeric_limits<double>::infinity();
    Ref<TextField> textField_;
    Ref<BorderBox> border_;
    ScopedConnection pendingFit_;
};

}
