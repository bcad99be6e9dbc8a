#pragma once

#include "lib/view/ILayout.h"

namespace brimlux::inline lib {

/// A container that is told its size from outside and lays its children out only then: the base of every
/// screen, menu, dialog and control.
class SizableView : public Container {
public:
    /// Whole numbers; 0 until the first `setSize`.
    [[nodiscard]] double viewWidth() const { return viewSize_.width(); }
    [[nodiscard]] double viewHeight() const { return viewSize_.height(); }
    [[nodiscard]] QRectF viewRect() const { return {{}, viewSize_}; }
    /// A square view counts as landscape.
    [[nodiscard]] bool isPortrait() const { return viewWidth() < viewHeight(); }
    [[nodiscard]] bool isSizeSet() const { return viewWidth() > 0 || viewHeight() > 0; }

    /// Drops the fractions, then lays the view out, even if it had that size already.
    virtual void setSize(double width, double height);
    /// These lay the view out rather than scale it. The other side stays as it was set, or else as it
    /// measures.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setGeometry(double x, double y, double width, double height) override;

    /// Places the children from `viewWidth` and `viewHeight`; by default through the layout, if there is one.
    virtual void updateLayout();
    void setLayout(std::unique_ptr<ILayout> layout) { layout_ = std::move(layout); }

    /// By default these animate nothing, and dispatch their `ViewEvent` at once.
    virtual void transitionIn();
    virtual void transitionOut();

protected:
    /// `setSize` without the layout.
    void storeSize(double width, double height);

private:
    QSizeF viewSize_{0, 0};
    std::unique_ptr<ILayout> layout_;
};

}
