#pragma once

#include "lib/dialogs/BaseDialog.h"
#include "lib/events/ShareEvent.h"

namespace brimlux::inline lib {
class BorderBox;
class Image;
}

namespace brimlux::inline platform {
class ArtClip;
class TextField;
}

namespace brimlux::app {

class AuthForm;

/// Shows a picture that is about to be posted and takes a message for it. It reports "Discard" or "Send".
class ShareDialog final : public BaseDialog {
public:
    ShareDialog(ShareEvent::Type type, Ref<Bitmap> picture);

    [[nodiscard]] ShareEvent::Type type() const { return type_; }
    /// Empty while the field shows its prompt.
    [[nodiscard]] QString message() const;

    /// Slides a form in over the message, in place of any other. Its "Cancel" is reported as "Discard".
    void addForm(const Ref<AuthForm>& form);

    void updateLayout() override;

private:
    void createChildren() override;
    void createMessageField();
    void removeForm();
    /// The area under the header, the button row included.
    [[nodiscard]] QRectF frame() const;
    void layOutMessage(const QRectF& area);
    void placeTextCorner();

    ShareEvent::Type type_;
    Ref<Bitmap> picture_;
    Ref<ArtClip> header_;
    Ref<Node> whiteBg_;
    Ref<Image> image_;
    Ref<BorderBox> imageBorder_;
    Ref<TextField> textField_;
    Ref<Node> textCorner_;
    Ref<Container> formLayer_;
    Ref<AuthForm> form_;
    Ref<BorderBox> border_;
    bool showsPrompt_ = true;
};

}
