/*
 * Keeps the last settled size in size_ and the text being typed in the fields. When a field loses
 * focus, typedSize() settles the text against the side that was edited and show() writes the
 * result to both fields. Until then size() works out the same result without storing it.
 */
#include "app/components/SizeFields.h"

#include "app/data/SaveSizes.h"
#include "assets/Skins.h"
#include "lib/data/colors/ColorTheme.h"
#include "platform/core/Timer.h"
#include "platform/display/ArtClip.h"
#include "platform/display/text/TextField.h"

namespace brimlux::app {

void SizeFields::build() {
    const Ref<ArtClip> content = assets::Skins::SaveDialogContent.load();
    addChild(content);
    ColorTheme::colorTextfield(*content);
    widthText_ = makeEditable(*content, "widthText", Qt::Horizontal);
    heightText_ = makeEditable(*content, "heightText", Qt::Vertical);
    // Needs both fields, so it follows their creation.
    show(size_);

    ArtClip& lock = *content->part<ArtClip>("lockIcon");
    ColorTheme::colorSprite(lock);
    // Presses land on the lock itself and not on a part of its art.
    lock.setPointerChildren(false);
    lock.on(PointerEvent::CLICK, *this, [this, &lock] {
        isLocked_ = !isLocked_;
        lock.showFrame(isLocked_ ? "locked" : "unlocked");
    });
}

Ref<TextField> SizeFields::makeEditable(const ArtClip& content, const QString& name, Qt::Orientation side) {
    const auto field = content.part<TextField>(name);
    field->setWordWrap(false);
    field->setInput(TextInput{.allowed = "0123456789"});
    // Once the press has placed its caret, so that typing replaces the number.
    field->focusIn.connect(*field, [&text = *field] { after(0ms, text, &TextField::selectAll); });
    field->focusOut.connect(*this, [this, side] { show(typedSize(side)); });
    return field;
}

// Lets a caller read the right size even if the user has not left the field yet.
QSize SizeFields::size() const {
    if (widthText_->hasFocus())
        return typedSize(Qt::Horizontal);
    return heightText_->hasFocus() ? typedSize(Qt::Vertical) : size_;
}

QSize SizeFields::typedSize(Qt::Orientation edited) const {
    const QSizeF typed(widthText_->text().toDouble(), heightText_->text().toDouble());
    // Taken from the settled size, since the texts disagree while one is being edited. With 800 by
    // 600 settled and 400 typed as the width, the texts say 400 by 600 but the ratio passed on is
    // still 4:3. After an edit without the lock, the new size sets the ratio.
    const double ratio = static_cast<double>(size_.width()) / size_.height();
    return CustomSize::settled(typed, edited, isLocked_ ? std::optional(ratio) : std::nullopt);
}

void SizeFields::show(QSize size) {
    size_ = size;
    widthText_->setText(QString::number(size.width()));
    heightText_->setText(QString::number(size.height()));
}

}
