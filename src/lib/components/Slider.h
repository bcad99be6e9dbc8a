#pragma once

#include "lib/events/ChangeEvent.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/text/TextField.h"

namespace brimlux::inline lib {

/// A horizontal control for a value from 0 to 1, with a label above each end of its track. It is laid out by
/// `setWidth`, and follows the theme and the accent by itself.
class Slider : public Container {
public:
    explicit Slider(double position = 0.5, QString label = {}, QString label2 = {});

    /// Of the head: a quarter of the finger unit.
    [[nodiscard]] static double radius();

    /// The value. It hides the node's place, which is `x` and `y`, or `Node::position`.
    [[nodiscard]] double position() const { return position_; }
    /// Clamps the value and announces it, changed or not.
    void setPosition(double position);
    using Node::setPosition;

    [[nodiscard]] TextField& labelText() const { return *labelText_; }
    [[nodiscard]] TextField& labelText2() const { return *labelText2_; }
    void setFontSize(double size);
    [[nodiscard]] QString caption() const override { return labelText_->text(); }

    /// The area that takes presses. The labels and the head may reach beyond it.
    [[nodiscard]] double width() const override { return band_->width(); }
    [[nodiscard]] double height() const override { return band_->height(); }
    void setWidth(double width) override;
    /// The height is fixed.
    void setHeight(double /*height*/) override {}

    /// Sent at most once a frame during a drag, which alone gives an `oldValue`.
    ChangeSignal<double> changed;
    /// Sent after the last change of a drag, wherever the pointer was released.
    Signal<> released;

protected:
    void build() override;

private:
    void drawHead();
    void placeHead();
    void onPress();
    void onRelease();
    void followPointer();

    double position_;
    std::optional<double> draggedPosition_;
    QString label_;
    QString label2_;
    Ref<BitmapNode> band_;
    Ref<BitmapNode> track_;
    Ref<BitmapNode> fill_;
    Ref<Shape> head_;
    Ref<Node> headDown_;
    Ref<TextField> labelText_;
    Ref<TextField> labelText2_;
    ScopedConnection frameListener_;
    ScopedConnection releaseListener_;
};

}
