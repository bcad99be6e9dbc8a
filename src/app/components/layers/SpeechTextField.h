#pragma once

#include "lib/view/SizableView.h"

namespace brimlux::inline platform {
class TextField;
}

namespace brimlux::app {

/// The words in a speech bubble: from the top of the view, centred across it, and as large as it allows.
class SpeechTextField final : public SizableView {
public:
    static constexpr int MAX_CHARS = 140;

    [[nodiscard]] const QString& text() const;
    void setText(const QString& text);
    [[nodiscard]] TextField& textField() const { return *textField_; }

    void updateLayout() override;

    /// Sent when the user has changed the text.
    Signal<> changed;

protected:
    void build() override;

private:
    Ref<TextField> textField_;
};

}
