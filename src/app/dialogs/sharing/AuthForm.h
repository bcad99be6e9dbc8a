#pragma once

#include "lib/events/ButtonEvent.h"
#include "lib/view/SizableView.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::app {

/// A sign-in form that slides into the compose dialog and posts the picture from there.
class AuthForm : public SizableView {
public:
    AuthForm(QString message, Ref<Bitmap> picture)
        : message_(std::move(message)), picture_(std::move(picture)) {}

    [[nodiscard]] const QString& message() const { return message_; }
    [[nodiscard]] const Bitmap& bitmapData() const { return *picture_; }

    /// A form without buttons leaves the dialog's row in sight, for a "Cancel".
    [[nodiscard]] virtual bool hasOwnButtons() const = 0;

    Signal<const ButtonEvent&> buttonClicked;
    /// Asks the dialog to drop the form and be a compose dialog again.
    Signal<> withdrawn;

protected:
    [[nodiscard]] static double spinnerSide();
    /// It is centred on its origin.
    [[nodiscard]] Ref<Node> addSpinner();

private:
    QString message_;
    Ref<Bitmap> picture_;
};

}
