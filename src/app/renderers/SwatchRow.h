#pragma once

#include "platform/display/Container.h"

namespace brimlux::assets {
struct Skin;
}

namespace brimlux::inline platform {
class Bitmap;
}

namespace brimlux::app {

/// A row of the settings panel: a label over swatches, the chosen one of which is framed.
class SwatchRow : public Container {
public:
    /// Widens the label; nothing is scaled.
    void setWidth(double width) override;

protected:
    SwatchRow(const assets::Skin& skin, QSizeF swatchSize) : skin_(skin), swatchSize_(swatchSize) {}

    void build() override;
    /// Appends a swatch that shows the bitmap stretched. A tap chooses it, and so does a finger dragged over
    /// it.
    Container& addSwatch(const QString& name, Ref<Bitmap> face, const Callback<>& chosen);
    /// Frames a swatch. An index beyond the row leaves the frame as it is.
    void mark(std::ptrdiff_t index);

private:
    const assets::Skin& skin_;
    QSizeF swatchSize_;
    Ref<Node> labelText_;
    Ref<Node> marker_;
    Ref<Container> swatches_;
};

}
