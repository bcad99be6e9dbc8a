#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

/// Replaces the whole picture by one opaque colour.
class BgFillEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void render(Bitmap& target, const Bitmap& source) override;

    Rgb currentColor_ = BLACK;
};

}
