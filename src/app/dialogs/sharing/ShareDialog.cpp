/*
 * Composes a post from a picture and a message, and lends its area to a sign-in form. Children are
 * added from back to front, so the form layer covers the message and the button row, and the
 * border lies over them all. The layout starts from frame(), which splits the header from the
 * body. Adding or removing a form also swaps the buttons in the row, so the two have to change
 * together.
 */
#include "app/dialogs/sharing/ShareDialog.h"

#include "app/dialogs/sharing/AuthForm.h"
#include "assets/Skins.h"
#include "lib/components/Image.h"
#include "lib/data/Strings.h"
#include "lib/data/TweenConstants.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/display/BorderBox.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"
#include "platform/display/ArtClip.h"
#include "platform/display/NodeTween.h"
#include "platform/display/Rendering.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

constexpr const char* PROMPT = "Say something...";
constexpr int MAX_MESSAGE_LENGTH = 300;
constexpr double MESSAGE_FONT_SHARE = 0.8;
constexpr Rgb MESSAGE_COLOR = 0x353535;

constexpr double HEADER_SHARE = 0.15;
constexpr double CONTENT_SHARE = 0.95;
constexpr double PORTRAIT_PICTURE_SHARE = 0.75;
constexpr double TEXT_LEFT = 15;
// How far the message's top stands above the picture's, beside it.
constexpr double TEXT_RISE = 5;
constexpr double CORNER_OVERLAP = 5;

// The bitmap has a single pixel, so the rest of the drawing falls outside it. As the border's
// fill, it gives the border the header's colour.
Ref<Bitmap> topLeftPixelOf(const Node& node) {
    const auto pixel = Bitmap::create({1, 1}, Alpha::Opaque);
    drawNode(*pixel, node);
    return pixel;
}

}

ShareDialog::ShareDialog(ShareEvent::Type type, Ref<Bitmap> picture)
    : BaseDialog(DeviceUtils::dialogWidth(), DeviceUtils::dialogHeight()), type_(type),
      picture_(std::move(picture)) {}

QString ShareDialog::message() const {
    return showsPrompt_ ? QString() : textField_->text();
}

void ShareDialog::createChildren() {
    BaseDialog::createChildren();
    header_ = assets::Skins::FacebookHeader.load();
    addChild(header_);
    whiteBg_ = add<BitmapNode>(SharedBitmaps::white());
    image_ = add<Image>();
    image_->setBitmapData(picture_);
    imageBorder_ = add<BorderBox>(1, SharedBitmaps::bgColor());
    createMessageField();
    // Added at this point, the row lies above the white sheet and below the form layer.
    addChild(refTo(buttonContainer()));
    formLayer_ = add<Container>();
    border_ = add<BorderBox>(1, topLeftPixelOf(*header_));
    // The border spans the whole body and would otherwise take the taps meant for what lies
    // beneath.
    border_->setPointerEnabled(false);
    setButtons({Strings::DISCARD, Strings::SEND});
}

void ShareDialog::createMessageField() {
    textField_ = TextFields::getRegular(MESSAGE_FONT_SHARE * DeviceUtils::fontSize(), MESSAGE_COLOR);
    textField_->setName("messageField");
    textField_->setWordWrap(true);
    textField_->setInput(TextInput{.isMultiline = true, .maxChars = MAX_MESSAGE_LENGTH});
    textField_->setText(PROMPT);
    textField_->focusIn.connect(*this, [this] {
        // The first focus clears the prompt. Later ones find the flag down and keep what the user
        // wrote.
        if (std::exchange(showsPrompt_, false))
            textField_->setText({});
        placeTextCorner();
    });
    textField_->changed.connect(*this, &ShareDialog::placeTextCorner);
    addChild(textField_);

    textCorner_ = assets::Skins::TextFieldCorner.load();
    textCorner_->setPointerEnabled(false);
    addChild(textCorner_);
}

void ShareDialog::addForm(const Ref<AuthForm>& form) {
    form_ = form;
    form->withdrawn.connect(*this, &ShareDialog::removeForm);
    // Of the form's buttons, "Cancel" alone matters here. The form goes first, so that whoever
    // hears "Discard" finds the plain compose dialog.
    form->buttonClicked.connect(*this, [this](const ButtonEvent& button) {
        if (button.label != Strings::CANCEL)
            return;
        removeForm();
        buttonClicked.emit({Strings::DISCARD});
    });
    setButtons(form->hasOwnButtons() ? QStringList() : QStringList{Strings::CANCEL});
    // Takes the focus from the message field, which the form is about to cover.
    Stage::current().setFocus(nullptr);

    // The form starts one full width to the right. Its x is set before it joins the layer, so it
    // does not show at its final place first.
    form->setX(viewWidth());
    formLayer_->removeChildren();
    formLayer_->addChild(form);
    tween(*form, {.x = 0}, {TweenConstants::NORMAL});
}

void ShareDialog::removeForm() {
    form_.reset();
    formLayer_->removeChildren();
    setButtons({Strings::DISCARD, Strings::SEND});
}

// Rounded down to give the header and the body a common whole edge: a height of 405 gives 60.75,
// so the body starts at 60 and the header is scaled to 60.
QRectF ShareDialog::frame() const {
    return viewRect().adjusted(0, std::floor(HEADER_SHARE * viewHeight()), 0, 0);
}

void ShareDialog::updateLayout() {
    BaseDialog::updateLayout();
    const QRectF body = frame();
    header_->scaleToHeight(body.top());
    // The bar is measured in the header's own units, so the scale is divided out: 400 wide at a
    // scale of 0.5 takes 800.
    header_->part("bar")->setWidth(viewWidth() / header_->scaleX());
    border_->setGeometry(body.x(), body.y(), body.width(), body.height());

    const QRectF aboveButtons = body.adjusted(0, 0, 0, -buttonHeight() - 1);
    whiteBg_->setGeometry(0, aboveButtons.y(), aboveButtons.width(), aboveButtons.height());
    layOutMessage(aboveButtons);
    if (form_) {
        // A form without buttons ends above the row, which holds its "Cancel"; one with its own
        // may cover the row.
        const QRectF area = form_->hasOwnButtons() ? body : aboveButtons;
        // Keeps the current x, since the slide may still be running during a layout.
        form_->setGeometry(form_->x(), area.y(), area.width(), area.height());
    }
    // Clips a form that is still sliding in from beyond the right edge.
    formLayer_->setClipRect(form_ ? std::optional(viewRect()) : std::nullopt);
}

// Puts the picture to the right of the message if the area is wider than the dialog is high, and
// above it otherwise. Upright, an area 310 high gives 294 for the content, of which the picture
// takes 220 and the text 74.
void ShareDialog::layOutMessage(const QRectF& area) {
    const double height = std::floor(CONTENT_SHARE * area.height());
    QRectF picture;
    QRectF text;
    if (area.width() > viewHeight()) {
        const double width = std::floor(area.width() / 2);
        picture = {area.right() - PADDING - width, std::floor(area.center().y() - height / 2), width, height};
        // As high as the white area, button row included, less the margins; cut at the buttons below.
        text = {TEXT_LEFT, picture.top() - TEXT_RISE, picture.left() - PADDING - TEXT_LEFT,
                frame().height() - 2 * PADDING};
    } else {
        picture = {PADDING, area.top() + PADDING, area.width() - 2 * PADDING,
                   std::floor(PORTRAIT_PICTURE_SHARE * height)};
        text = {TEXT_LEFT, picture.bottom() + PADDING, picture.width(), height - picture.height()};
    }
    // Lines under the button row could not be read.
    text.setBottom(std::min(text.bottom(), area.bottom()));
    image_->setSize(picture.width(), picture.height());
    image_->setPosition(picture.topLeft());
    imageBorder_->setGeometry(picture.x(), picture.y(), picture.width(), picture.height());
    textField_->setGeometry(text.x(), text.y(), text.width(), text.height());
    placeTextCorner();
}

// The corner follows the end of the text until the field is full. With the field at y = 100 and 80
// high, a text of 30 puts it at 125, and one of 200 at 175.
void ShareDialog::placeTextCorner() {
    const double textBottom = textField_->y() + std::min(textField_->textHeight(), textField_->height());
    textCorner_->setPosition(PADDING, std::floor(textBottom - CORNER_OVERLAP));
}

}
