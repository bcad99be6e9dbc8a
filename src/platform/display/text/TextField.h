#pragma once

#include "platform/display/Node.h"
#include "platform/display/text/TextBuffer.h"
#include "platform/display/text/TextFormat.h"

namespace brimlux::inline platform {

class Timer;

/// A key that was pressed while a field had the focus.
struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers{};
    QString text{};
};

/// How an editable field takes its text.
struct TextInput {
    /// Whether Return starts a new line; otherwise it ends the editing.
    bool isMultiline = false;
    bool isPassword = false;
    /// In characters as a reader counts them; 0 sets no limit.
    int maxChars = 0;
    /// The only characters taken; empty takes all.
    QString allowed{};
    /// False for a field that is itself moved by dragging it.
    bool selectsByDragging = true;
};

/// Text in one format inside a rectangle, static or editable. Setting `width` or `height` changes the
/// rectangle and not the scale.
///
/// Text that wraps breaks between words, then after a folder separator or a hyphen, and inside a word that
/// no line can hold, whether it is editable or not: what was typed is laid out as it will be shown and drawn.
/// Static text is never cut off: it may hang below the rectangle, and a line that does not wrap is drawn
/// smaller, down to the smallest size, past which it wraps. Editable text is clipped, and scrolls to keep the
/// caret in view.
class TextField : public Node {
public:
    explicit TextField(TextFormat format = {});
    ~TextField() override;

    [[nodiscard]] const QString& text() const { return buffer_.text(); }
    /// Does not send `changed`.
    void setText(const QString& text);
    [[nodiscard]] QString caption() const override { return shownText(); }

    [[nodiscard]] const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    void setFace(const QString& face) { changeFormat(&TextFormat::face, face); }
    void setFontSize(int size) { changeFormat(&TextFormat::size, size); }
    void setTextColor(Rgb color) { changeFormat(&TextFormat::color, color); }
    void setAlign(TextAlign align) { changeFormat(&TextFormat::align, align); }
    void setBold(bool bold) { changeFormat(&TextFormat::bold, bold); }

    void setWordWrap(bool wraps);
    [[nodiscard]] bool wordWrap() const { return wraps_; }
    /// The size below which static text is not drawn smaller to fit its width, but wraps; 0 sets none.
    void setSmallestSize(int size);
    [[nodiscard]] int smallestSize() const { return smallestSize_; }
    /// Makes the height follow the text, and the width too unless the text wraps.
    void setAutoSize(bool follows);

    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The measures of the text itself. An empty text has one line. Static text that wraps only because it
    /// could not shrink further is as wide as its one line would be.
    [[nodiscard]] double textWidth() const;
    [[nodiscard]] double textHeight() const;
    [[nodiscard]] int numLines() const;
    /// From the top of the field to the first baseline.
    [[nodiscard]] double baseline() const;
    /// Where a line is drawn, in the field's units: the advance of its letters, and its height with their
    /// ascent and descent. Lines that an editable field has scrolled out of view are counted too.
    [[nodiscard]] QRectF lineRect(int index) const;
    /// The letters of a line, with the spaces that end it.
    [[nodiscard]] QString lineText(int index) const;
    /// Where the text is drawn, in the field's units: smaller than its measures where it was shrunk to fit.
    [[nodiscard]] QRectF shownTextRect() const;

    /// Makes the field editable, and so lets it take the pointer; none makes it static again.
    void setInput(std::optional<TextInput> input);
    [[nodiscard]] const std::optional<TextInput>& input() const { return input_; }
    [[nodiscard]] bool hasFocus() const { return blink_ != nullptr; }
    [[nodiscard]] const TextBuffer& buffer() const { return buffer_; }
    [[nodiscard]] QRectF caretRect() const;
    void selectAll();

    /// What the keyboard and the input method do to the focused field.
    void press(const KeyStroke& stroke);
    void type(QString text);
    void setComposition(const QString& text);

    /// Sent when the user has changed the text.
    Signal<> changed;
    Signal<> focusIn;
    Signal<> focusOut;

protected:
    [[nodiscard]] Extents measure() const override;
    void paint(QPainter& painter) const override;

private:
    friend class Stage;
    struct Layout;

    template <class T>
    void changeFormat(T TextFormat::*member, const T& value) {
        TextFormat format = format_;
        format.*member = value;
        setFormat(format);
    }

    void invalidateLayout();
    [[nodiscard]] const Layout& layout() const;
    /// Breaks the text into lines no wider than `lineWidth`, or only at its line breaks without one.
    void layOutLines(std::optional<double> lineWidth) const;
    /// The share of its size below which static text that does not wrap wraps rather than shrink; 0 where
    /// nothing stops it shrinking.
    [[nodiscard]] double leastScale() const;
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] QRectF box() const;
    /// From the units of the layout to the field's.
    [[nodiscard]] QTransform textTransform() const;
    [[nodiscard]] QRectF caretInLayout() const;
    [[nodiscard]] int positionAt(QPointF point) const;

    void onFocusChanged();
    void onPressed();
    void selectUntilRelease();
    void moveCaret(int position, bool selects);
    void erase(int upTo);
    bool pressShortcut(Qt::Key key);

    TextBuffer buffer_;
    TextFormat format_;
    QSizeF size_{100, 100};
    bool wraps_ = false;
    bool isAutoSized_ = false;
    int smallestSize_ = 0;
    mutable std::unique_ptr<Layout> layout_;

    std::optional<TextInput> input_;
    QString composition_;
    std::unique_ptr<Timer> blink_;
    bool isCaretLit_ = false;
    ScopedConnection pressListener_;
    ScopedConnection dragListener_;
    ScopedConnection releaseListener_;
    ScopedConnection removalListener_;
};

}
