/*
 * Edits a string around a caret and an anchor, with the selection lying between them. Qt's
 * boundary finder supplies the steps by character or word, so an accent or a surrogate pair is not
 * split.
 */
#include "platform/display/text/TextBuffer.h"

#include <QTextBoundaryFinder>

namespace brimlux::inline platform {
namespace {

QTextBoundaryFinder finderAt(const QString& text, int position, bool byWord) {
    QTextBoundaryFinder finder(byWord ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    return finder;
}

int countCharacters(const QString& text) {
    int count = 0;
    for (auto finder = finderAt(text, 0, false); finder.toNextBoundary() > 0;)
        ++count;
    return count;
}

// A count of zero or less gives an empty string, and one beyond the end gives the whole text.
QString firstCharacters(const QString& text, int count) {
    auto finder = finderAt(text, 0, false);
    for (; count > 0; --count) {
        if (finder.toNextBoundary() < 0)
            return text;
    }
    return text.left(finder.position());
}

}

void TextBuffer::setText(QString text) {
    text_ = std::move(text);
    moveCaret(static_cast<int>(text_.size()));
}

void TextBuffer::moveCaret(int position, bool selects) {
    caret_ = std::clamp(position, 0, static_cast<int>(text_.size()));
    if (!selects)
        anchor_ = caret_;
}

void TextBuffer::selectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
}

int TextBuffer::positionBefore(bool byWord) const {
    // The finder returns -1 when there is no further boundary; the caret then stays at 0 here, and
    // where it is in `positionAfter`.
    return std::max(static_cast<int>(finderAt(text_, caret_, byWord).toPreviousBoundary()), 0);
}

int TextBuffer::positionAfter(bool byWord) const {
    return std::max(static_cast<int>(finderAt(text_, caret_, byWord).toNextBoundary()), caret_);
}

void TextBuffer::insert(QString text, int maxChars) {
    // The selection goes first, so its room counts as free: in "abcd" with "bc" selected and a
    // limit of 5, "wxyz" is cut to "wxy" and gives "awxyd".
    const int start = selectionStart();
    text_.remove(start, selectionLength());
    if (maxChars > 0)
        text = firstCharacters(text, maxChars - countCharacters(text_));
    text_.insert(start, text);
    moveCaret(start + static_cast<int>(text.size()));
}

}
