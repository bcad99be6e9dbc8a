/*
 * Turns key strokes, pastes, pointer presses and focus changes into edits of a text field's
 * buffer. Typing, pasting, cutting and erasing all end in `type`, which filters the text, inserts
 * it in place of the selection and announces a change only when the buffer's text differs. Nothing
 * is inserted or erased without an input. The blink timer exists only between gaining focus and
 * losing it, so `moveCaret` treats it as optional.
 */
#include "platform/core/Timer.h"
#include "platform/display/Stage.h"
#include "platform/display/text/TextField.h"

#include <QClipboard>
#include <QGuiApplication>

namespace brimlux::inline platform {
namespace {

constexpr Duration BLINK_INTERVAL = 530ms;

QString acceptable(QString text, const TextInput& input) {
    // The pair must be replaced first: were "\r" turned into a newline before it, "a\r\nb" would
    // become two line breaks instead of one.
    text.replace("\r\n", "\n").replace('\r', '\n').replace('\t', ' ');
    if (!input.isMultiline)
        text.replace('\n', ' ');
    return text.removeIf([&](QChar unit) {
        const bool isControl = unit.category() == QChar::Other_Control && unit != '\n';
        // An empty `allowed` admits everything but control characters. Otherwise even the newline,
        // or the space that stands in for it, has to be listed to survive.
        return isControl || (!input.allowed.isEmpty() && !input.allowed.contains(unit));
    });
}

}

void TextField::setInput(std::optional<TextInput> input) {
    const auto dropFocus = [this] {
        if (hasFocus())
            Stage::current().setFocus(nullptr);
    };
    if (!input)
        dropFocus();
    invalidateLayout();
    input_ = std::move(input);
    setPointerEnabled(input_.has_value());
    // `onPressed` reads the input without checking it, so presses are listened to only while there
    // is one.
    pressListener_ = input_ ? on(PointerEvent::PRESS, *this, &TextField::onPressed) : Connection();
    removalListener_ = removedFromStage.connect(*this, dropFocus);
}

void TextField::selectAll() {
    invalidate();
    buffer_.selectAll();
}

void TextField::press(const KeyStroke& stroke) {
    const bool selects = stroke.modifiers.testFlag(Qt::ShiftModifier);
    const bool control = stroke.modifiers.testFlag(Qt::ControlModifier);
    // Control with a key that is no shortcut goes on to the switch, where it alters how far arrows
    // and erasing reach.
    if (!input_ || (control && pressShortcut(stroke.key)))
        return;
    const QRectF caret = caretRect();
    const QPointF line(0, caret.height());
    // Wider than any distance along the line: with text 200 wide in a field of 100, Home and End
    // probe 300 from the caret and rely on `positionAt` to settle on the line's end.
    const QPointF beyondTheText(textWidth() + size_.width(), 0);
    switch (stroke.key) {
    case Qt::Key_Left:
        return moveCaret(buffer_.positionBefore(control), selects);
    case Qt::Key_Right:
        return moveCaret(buffer_.positionAfter(control), selects);
    case Qt::Key_Up:
        return moveCaret(positionAt(caret.center() - line), selects);
    case Qt::Key_Down:
        return moveCaret(positionAt(caret.center() + line), selects);
    case Qt::Key_Home:
        return moveCaret(positionAt(caret.center() - beyondTheText), selects);
    case Qt::Key_End:
        return moveCaret(positionAt(caret.center() + beyondTheText), selects);
    case Qt::Key_Backspace:
        return erase(buffer_.positionBefore(control));
    case Qt::Key_Delete:
        return erase(buffer_.positionAfter(control));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return input_->isMultiline ? type("\n") : Stage::current().setFocus(nullptr);
    default:
        // Without this test a key that yields no text would replace the selection with nothing.
        // The raw text is passed on because `type` filters it again.
        if (!acceptable(stroke.text, *input_).isEmpty())
            type(stroke.text);
    }
}

void TextField::type(QString text) {
    if (!input_)
        return;
    // Compared as a whole afterwards, so replacing "a" with "a", or typing into a full field,
    // announces nothing.
    const QString before = buffer_.text();
    invalidateLayout();
    composition_.clear();
    buffer_.insert(acceptable(std::move(text), *input_), input_->maxChars);
    moveCaret(buffer_.caret(), false);
    if (buffer_.text() != before)
        changed.emit();
}

void TextField::setComposition(const QString& text) {
    // The composition stays out of the buffer and sends no `changed`; `type` clears it when real
    // text arrives.
    invalidateLayout();
    composition_ = text;
}

void TextField::onFocusChanged() {
    setComposition({});
    isCaretLit_ = Stage::current().focus().get() == this;
    if (!isCaretLit_) {
        blink_.reset();
        focusOut.emit();
        return;
    }
    blink_ = std::make_unique<Timer>(BLINK_INTERVAL);
    blink_->ticked.connect(*this, [this] {
        invalidate(caretRect());
        isCaretLit_ = !isCaretLit_;
    });
    blink_->start();
    focusIn.emit();
}

void TextField::onPressed() {
    // The caret is placed before focus is taken, so that a selection made by a `focusIn` listener
    // comes last and stays.
    moveCaret(positionAt(pointerPosition()), false);
    if (input_->selectsByDragging)
        selectUntilRelease();
    Stage::current().setFocus(refTo(*this));
}

void TextField::selectUntilRelease() {
    Stage& stage = Stage::current();
    // The distance is horizontal plus vertical, measured from the press: at size 18 it must exceed
    // 4.5.
    dragListener_ = stage.pointerMoved.connect(*this, [this, from = stage.pointer()] {
        // A finger that merely trembles must not undo a selection made on `focusIn`.
        if ((Stage::current().pointer() - from).manhattanLength() > format_.size / 4.0)
            moveCaret(positionAt(pointerPosition()), true);
    });
    // Listening on the stage ends the drag even when the pointer is released outside the field.
    releaseListener_ = stage.on(PointerEvent::RELEASE, *this, [this] { dragListener_.disconnect(); });
}

void TextField::moveCaret(int position, bool selects) {
    invalidate();
    buffer_.moveCaret(position, selects);
    // A caret that moves is shown at once, whatever the blink's phase. Without focus there is no
    // timer, and it stays dark.
    if (blink_) {
        isCaretLit_ = true;
        blink_->setInterval(BLINK_INTERVAL);
    }
}

void TextField::erase(int upTo) {
    // Selects from the caret to `upTo`, for `type` to replace with nothing: caret 5 and `upTo` 4
    // remove what lies between. An existing selection is erased instead, and `upTo` ignored.
    if (buffer_.selectionLength() == 0)
        buffer_.moveCaret(upTo, true);
    type({});
}

bool TextField::pressShortcut(Qt::Key key) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // A password can be neither copied nor cut, yet the keys still count as handled, so they never
    // reach the switch in `press`.
    const bool canCopy = buffer_.selectionLength() > 0 && !input_->isPassword;
    switch (key) {
    case Qt::Key_A:
        selectAll();
        return true;
    case Qt::Key_C:
    case Qt::Key_X:
        if (canCopy)
            clipboard.setText(buffer_.selectedText());
        if (canCopy && key == Qt::Key_X)
            type({});
        return true;
    case Qt::Key_V:
        type(clipboard.text());
        return true;
    default:
        return false;
    }
}

}
