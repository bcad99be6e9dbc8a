#pragma once

#include "app/editors/retouch/RetouchEditor.h"

namespace brimlux::app {

/// A retouching tool that is aimed: a round marker follows the finger, and the fix is made where it lifts. A
/// gesture of several fingers withdraws the marker, and then nothing is fixed.
class MarkerEditor : public RetouchEditor {
public:
    using RetouchEditor::RetouchEditor;

protected:
    void init() override;

    /// The marker's diameter on the screen.
    [[nodiscard]] virtual double markerSide() const = 0;
    /// `centre` is in pixels of the working copy, and may lie off it. False when nothing could be fixed
    /// there.
    virtual bool fixAt(QPointF centre) = 0;
    /// The marker has been put at this point of the editor.
    virtual void onAimed(QPointF /*point*/) {}

    /// Lies over the picture in the editor's units, and shows for as long as the marker does.
    [[nodiscard]] Container& sight() const { return *sight_; }

private:
    void onPress() final;
    void onRelease() final;
    void positionMarker();
    void onZoomPan();

    Ref<Container> sight_;
    Ref<Node> markerSprite_;
};

}
