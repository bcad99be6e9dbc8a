#pragma once

#include "app/dialogs/sharing/AuthForm.h"

namespace brimlux::inline platform {
class TextField;
}

namespace brimlux::app {

/// Asks for the user name and the password of the photo host that tweets the picture.
class TwitterAuthForm final : public AuthForm {
public:
    using AuthForm::AuthForm;

    [[nodiscard]] Node& signInButton() const { return *signInButton_; }

    /// These are empty while their field shows its hint or the mask.
    [[nodiscard]] QString userName() const;
    [[nodiscard]] QString password() const;
    void setUserName(const QString& name);

    /// Shows asterisks that stand for a stored password, until the user enters the field.
    void maskPassword();
    [[nodiscard]] bool isPasswordMasked() const { return isPasswordMasked_; }

    /// While loading, a spinner takes the place of the fields and the buttons.
    void setLoading(bool isLoading);

    [[nodiscard]] bool hasOwnButtons() const override { return true; }
    void updateLayout() override;

private:
    void build() override;
    void onPasswordEntered();

    Ref<Node> bg_;
    Ref<Node> inputPanel_;
    Ref<Node> logo_;
    Ref<Node> spinner_;
    Ref<Container> signInButton_;
    Ref<TextField> userNameText_;
    Ref<TextField> passwordText_;
    bool showsUserNameHint_ = true;
    bool isPasswordMasked_ = false;
};

}
