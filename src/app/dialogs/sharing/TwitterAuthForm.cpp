/*
 * Builds the form from the parts of one skin and tells its hints, the mask and real input apart. A
 * flag does so for the user name; for the password it is the field's input mode, which turns to
 * password entry when the user steps in. Whoever reads the form gets empty strings for anything
 * that was not entered or set.
 */
#include "app/dialogs/sharing/TwitterAuthForm.h"

#include "assets/Skins.h"
#include "lib/data/Strings.h"
#include "lib/view/Placement.h"
#include "platform/display/ArtClip.h"
#include "platform/display/Stage.h"
#include "platform/display/text/TextField.h"

namespace brimlux::app {
namespace {

constexpr const char* PASSWORD_MASK = "**********";
constexpr double MIN_PANEL_HEIGHT = 162;
constexpr double PANEL_SHARE = 0.68;
constexpr double LOGO_MARGIN = 15;

}

void TwitterAuthForm::build() {
    AuthForm::build();
    const Ref<ArtClip> skin = assets::Skins::TwitterForm.load();
    bg_ = skin->part("bg");
    inputPanel_ = skin->part("authForm");
    logo_ = skin->part("twitPicLogo");
    signInButton_ = skin->part<Container>("signInButton");
    userNameText_ = skin->part<TextField>("userNameText");
    passwordText_ = skin->part<TextField>("passText");
    const auto cancelButton = skin->part<Container>("cancelButton");
    for (const Ref<Node>& part : {bg_, inputPanel_, logo_})
        addChild(part);

    // With pointer children off, a tap on a button's label counts as one on the button itself.
    signInButton_->setPointerChildren(false);
    cancelButton->setPointerChildren(false);
    cancelButton->on(PointerEvent::CLICK, *this, [this] { buttonClicked.emit({Strings::CANCEL}); });

    userNameText_->setInput(TextInput{});
    userNameText_->focusIn.connect(*this, [this] {
        if (showsUserNameHint_)
            setUserName({});
    });
    passwordText_->setInput(TextInput{});
    passwordText_->focusIn.connect(*this, &TwitterAuthForm::onPasswordEntered);
}

QString TwitterAuthForm::userName() const {
    return showsUserNameHint_ ? QString() : userNameText_->text();
}

// The input mode is the test: build() and maskPassword() leave it plain, and onPasswordEntered()
// alone turns it on. So neither the hint nor the asterisks can be taken for a password.
QString TwitterAuthForm::password() const {
    return passwordText_->input()->isPassword ? passwordText_->text() : QString();
}

// Lowers the flag first, so that userName() reports the text from now on. An empty name is how the
// first focus clears the hint.
void TwitterAuthForm::setUserName(const QString& name) {
    showsUserNameHint_ = false;
    userNameText_->setText(name);
}

// Going back to plain input makes the next focus count as a first entry, which clears the
// asterisks.
void TwitterAuthForm::maskPassword() {
    isPasswordMasked_ = true;
    passwordText_->setText(PASSWORD_MASK);
    passwordText_->setInput(TextInput{});
}

// Drops the hint or the mask as a whole, as asterisks cannot be edited into a password. Later
// focuses return early and keep what was typed.
void TwitterAuthForm::onPasswordEntered() {
    if (passwordText_->input()->isPassword)
        return;
    isPasswordMasked_ = false;
    passwordText_->setText({});
    passwordText_->setInput(TextInput{.isPassword = true});
}

void TwitterAuthForm::setLoading(bool isLoading) {
    // The old spinner goes first, so two calls with true in a row leave one spinner.
    if (const Ref<Node> shown = std::exchange(spinner_, nullptr))
        shown->removeFromParent();
    inputPanel_->setVisible(!isLoading);
    if (isLoading) {
        Stage::current().setFocus(nullptr);
        spinner_ = addSpinner();
        spinner_->setPosition(viewRect().center());
    }
}

void TwitterAuthForm::updateLayout() {
    bg_->setGeometry(0, 0, viewWidth(), viewHeight());
    // A view 200 high gets the minimum of 162, since its share is 136; one 400 high gets 272. A
    // panel that comes out too wide is then fitted to the width, even if that takes it below the
    // minimum.
    inputPanel_->scaleToHeight(std::max(MIN_PANEL_HEIGHT, PANEL_SHARE * viewHeight()));
    if (inputPanel_->width() > viewWidth())
        inputPanel_->scaleToWidth(viewWidth());
    // The logo takes the panel's final scale, and its height is read after that to place both.
    logo_->setScale(inputPanel_->scaleX());

    const double logoTop = viewHeight() - LOGO_MARGIN - logo_->height();
    centerIn(*logo_, {0, logoTop, viewWidth(), logo_->height()});
    centerIn(*inputPanel_, {0, 0, viewWidth(), logoTop});
    if (spinner_)
        spinner_->setPosition(viewRect().center());
}

}
