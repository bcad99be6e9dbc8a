#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

class PolaroidTextField;

/// Draws one frame of the catalogue, with whichever of a slider, a colour and a caption that frame has.
class BasicBorderEditor final : public AbstractEditor {
public:
    BasicBorderEditor(EditView& editView, QString filterType)
        : AbstractEditor(editView), filterType_(std::move(filterType)) {}

    [[nodiscard]] Ref<Bitmap> applyToSource() override;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void init() override;
    void render(Bitmap& target, const Bitmap& source) override;

    void addCaption();

    QString filterType_;
    Rgb currentColor_ = BLACK;
    // Each is null for a frame without it.
    Ref<Slider> slider_;
    Ref<ColorButton> colorButton_;
    Ref<PolaroidTextField> bottomText_;
};

}
