#pragma once

#include "lib/drawing/brushes/AbstractBrush.h"
#include "lib/view/SizableView.h"

namespace brimlux::inline platform {
class BitmapNode;
}

namespace brimlux::inline lib {

/// A clear surface to draw on with a finger. It announces each stroke with `SketchEvent`.
///
/// Two brushes of one kind draw every stroke alike. The lines of the first become pixels at once, so that
/// the screen never redraws an old line; those of the second are kept as a record, to be restored after an
/// undo or rendered at another size.
class SketchPad final : public SizableView {
public:
    /// Takes up a fresh pair of brushes by their name in `Brushes`. Any other name changes nothing.
    void setCurrentBrush(const QString& name);
    [[nodiscard]] const AbstractBrush& currentDisplayBrush() const { return *displayBrush_; }
    [[nodiscard]] const AbstractBrush& currentCacheBrush() const { return *cacheBrush_; }

    // These last through a change of brush.
    void setColor(Argb color);
    void setThickness(int thickness);
    void setOpacity(double opacity);

    /// The record. A copy of it is a snapshot, and costs next to nothing.
    [[nodiscard]] const Graphics& currentGraphics() const { return cachedCanvas_; }
    void setCurrentGraphics(const Graphics& snapshot);

protected:
    void build() override;
    void updateLayout() override;

private:
    void onPress();
    void onMove();
    void endStroke();
    [[nodiscard]] bool isDrawing() const { return release_.isConnected(); }
    [[nodiscard]] BrushPoint finger() const;

    void updateStyles();
    void showNewLines();
    void showRecord();

    Graphics displayCanvas_;
    Graphics cachedCanvas_;
    std::unique_ptr<AbstractBrush> displayBrush_;
    std::unique_ptr<AbstractBrush> cacheBrush_;
    BrushStyle style_;
    Ref<BitmapNode> bitmapCache_;
    ScopedConnection release_;
    ScopedConnection frames_;
};

}
