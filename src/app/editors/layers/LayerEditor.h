#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

class TransformBox;

/// The base of the editors that put one `TransformBox` over the full-size picture and, on "Apply", draw it
/// into the picture where it is seen. One finger moves the layer rather than the picture.
class LayerEditor : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

    void transitionIn() override;
    [[nodiscard]] Ref<Bitmap> applyToSource() override;

protected:
    /// Where a layer starts out, in the layer view's units.
    struct Placement {
        QPointF position;
        /// None leaves it to the layer view.
        std::optional<QSizeF> size{};
    };

    [[nodiscard]] virtual TransformBox& layer() const = 0;
    /// `picture` is the size of the picture in the layer view's units.
    [[nodiscard]] virtual Placement startingPlace(QSizeF picture) const = 0;

private:
    void init() final {}
};

}
