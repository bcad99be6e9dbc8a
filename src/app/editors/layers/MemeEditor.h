#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

class MemeTextField;

/// Puts a caption at the top and at the bottom of the picture, each on a black band if the user wishes, and
/// flattens them with a black outline.
class MemeEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

    [[nodiscard]] Ref<Node> tipTarget() const override { return bgTop_; }
    [[nodiscard]] Ref<Bitmap> applyToSource() override;

private:
    void createChildren() override;
    void init() override;
    void applyChanges() override {}
    Ref<BitmapNode> addBand(const QString& checkBoxLabel);
    Ref<MemeTextField> addCaption(const QString& name);
    void positionText();

    /// Follows the picture through zooms and pans. Its units are the screen pixels of the fitted picture.
    Ref<Container> memeOverlay_;
    QSizeF pictureSize_;
    Ref<BitmapNode> bgTop_;
    Ref<BitmapNode> bgBottom_;
    Ref<MemeTextField> topText_;
    Ref<MemeTextField> bottomText_;
};

}
