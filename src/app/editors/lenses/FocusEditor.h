#pragma once

#include "app/editors/AbstractEditor.h"
#include "platform/core/Tween.h"

namespace brimlux::app {

/// Keeps a disc, placed with a finger, sharp and blurs the picture around it.
class FocusEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void init() override;
    void render(Bitmap& target, const Bitmap& source) override;
    void applyChanges() override;

    void onPress(const PointerEvent& press);
    void moveDiscTo(QPointF stagePosition);
    void showMarker();
    void onRelease();
    /// A finger lifted from the picture or from any slider: the next render fades the marker out.
    void hideMarkerAtNextRender();

    [[nodiscard]] double blurFor(const Bitmap& picture) const;
    [[nodiscard]] QRectF discOn(const QRectF& picture) const;

    /// In fractions of the picture's width and height. It may lie off the picture.
    QPointF centre_{0.5, 0.4};
    Ref<Slider> focalSize_;
    Ref<Slider> blurAmount_;
    Ref<Slider> colorShift_;
    /// The preview out of focus. Null when it is out of date.
    Ref<Bitmap> blurData_;
    Ref<Node> circleMarker_;
    ScopedTween markerFade_;
    /// The marker stays until the preview has caught up with it.
    bool hideOnApply_ = false;
    /// Connected while a finger is down on the picture area.
    ScopedConnection releaseListener_;
};

}
