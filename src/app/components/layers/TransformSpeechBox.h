#pragma once

#include "app/components/layers/TransformBox.h"

namespace brimlux::app {

class SpeechTextField;

/// A speech bubble as a layer, with words that follow its size and turn with it.
class TransformSpeechBox final : public TransformBox {
public:
    /// The bubble's part named "shim" marks the area for the text.
    using TransformBox::TransformBox;

    [[nodiscard]] SpeechTextField& textField() const { return *textField_; }

    void updateLayout() override;
    void hideControls() override;

protected:
    void build() override;
    void onScroll(const DragStep& step) override;
    void onMouseUp() override;

private:
    /// In the bubble's own units.
    QRectF textArea_;
    Ref<SpeechTextField> textField_;
};

}
