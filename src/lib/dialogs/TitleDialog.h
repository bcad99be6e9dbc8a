#pragma once

#include "lib/dialogs/HeadedDialog.h"

namespace brimlux::inline lib {

class MaskedTouchScroller;

/// A title over a message. For a message that would run into the buttons the dialog grows, and once it is as
/// tall as the screen allows, the message is set smaller, down to the smallest text of the device; past that,
/// it scrolls.
class TitleDialog : public HeadedDialog {
public:
    explicit TitleDialog(double width = 400, double height = 250, const QString& title = {},
                         const QString& message = {}, std::optional<double> fontSize = {});

    void setMessage(const QString& message);
    [[nodiscard]] TextField& messageText() const { return *messageText_; }

    /// Shortens the dialog until its buttons lie just under the message.
    void shrinkToText();

    void updateLayout() override;

protected:
    void createChildren() override;

private:
    [[nodiscard]] double heightForMessage() const;
    void fitMessage();

    Ref<TextField> messageText_;
    Ref<MaskedTouchScroller> messageWindow_;
};

}
