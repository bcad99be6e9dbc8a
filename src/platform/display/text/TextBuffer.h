#pragma once

#include <QString>

namespace brimlux::inline platform {

/// A text with a caret and a selection, and the edits that a keyboard makes to it. Positions count UTF-16
/// units and never fall inside a character.
class TextBuffer {
public:
    [[nodiscard]] const QString& text() const { return text_; }
    /// Puts the caret at the end.
    void setText(QString text);

    [[nodiscard]] int caret() const { return caret_; }
    [[nodiscard]] int anchor() const { return anchor_; }
    [[nodiscard]] int selectionStart() const { return std::min(caret_, anchor_); }
    [[nodiscard]] int selectionLength() const { return std::abs(caret_ - anchor_); }
    [[nodiscard]] QString selectedText() const { return text_.mid(selectionStart(), selectionLength()); }

    /// With `selects` the other end of the selection stays where it is.
    void moveCaret(int position, bool selects = false);
    void selectAll();

    /// The position one character, as a reader counts them, or one word away from the caret.
    [[nodiscard]] int positionBefore(bool byWord = false) const;
    [[nodiscard]] int positionAfter(bool byWord = false) const;

    /// Replaces the selection with as many whole characters as fit in `maxChars`; 0 sets no limit.
    void insert(QString text, int maxChars = 0);

private:
    QString text_;
    int caret_ = 0;
    int anchor_ = 0;
};

}
