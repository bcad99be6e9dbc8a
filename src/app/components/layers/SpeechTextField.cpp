#include "app/components/layers/SpeechTextField.h"

#include "app/components/layers/FontFit.h"
#include "lib/utils/TextFields.h"

#include <QTextBoundaryFinder>

namespace brimlux::app {
namespace {

constexpr int MAX_FONT_SIZE = 100;

/// The largest font size at which none of the field's words is wider than the field.
int sizeForWholeWords(const TextField& field) {
    QStringList words;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, field.text());
    for (qsizetype start = 0; breaks.toNextBoundary() > 0; start = breaks.position())
        words.append(field.text().sliced(start, breaks.position() - start).trimmed());

    const auto ruler = make<TextField>(field.format());
    ruler->setFontSize(MAX_FONT_SIZE);
    ruler->setText(words.join('\n'));
    // The spare unit absorbs the rounding of glyph advances at the smaller size.
    return static_cast<int>(MAX_FONT_SIZE * (field.width() - 1) / std::max(ruler->textWidth(), 1.0));
}

}

void SpeechTextField::build() {
    SizableView::build();
    textField_ = TextFields::getBold(MAX_FONT_SIZE, BLACK, TextAlign::Center);
    textField_->setWordWrap(true);
    textField_->setAutoSize(true);
    textField_->setInput(TextInput{.isMultiline = true, .maxChars = MAX_CHARS, .selectsByDragging = false});
    textField_->changed.connect(*this, [this] {
        changed.emit();
        updateLayout();
    });
    addChild(textField_);
}

const QString& SpeechTextField::text() const {
    return textField_->text();
}

void SpeechTextField::setText(const QString& text) {
    textField_->setText(text);
    updateLayout();
}

void SpeechTextField::updateLayout() {
    TextField& field = *textField_;
    field.setWidth(viewWidth());
    fitFontSize(field, 1, MAX_FONT_SIZE, [&] { return field.textHeight() <= viewHeight(); });

    // Unbroken words are worth up to half of the size.
    const int size = field.format().size;
    if (const int unbroken = sizeForWholeWords(field); unbroken < size && 2 * unbroken >= size)
        field.setFontSize(unbroken);
}

}
