/*
 * Lays out text with `QTextLayout` and draws it, shrunk, wrapped or scrolled, inside the field's
 * rectangle. Setters drop the cached layout, and the next measure or paint rebuilds it through
 * `layout`, which calls `layOutLines` once, or twice when shrinking is not enough. Three sets of
 * coordinates meet here: positions in the text, positions in the lines with their break marks, and
 * points that `textTransform` takes from the layout to the field.
 */
#include "platform/display/text/TextField.h"

#include "platform/core/Timer.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace brimlux::inline platform {
namespace {

constexpr double CARET_WIDTH = 2;
constexpr int SELECTION_ALPHA = 0x55;
// In pixels. Smaller letters leave no mark, and Qt fails to draw a colour glyph that has shrunk to nothing.
constexpr double SMALLEST_DRAWN_SIZE = 1;

// The lengths of the two mapped unit vectors; the shorter one tells whether letters are squashed
// flat along either axis.
double smallerScale(const QTransform& transform) {
    return std::min(std::hypot(transform.m11(), transform.m12()),
                    std::hypot(transform.m21(), transform.m22()));
}

}

/// The text broken into lines, each placed by the alignment within `width`.
struct TextField::Layout {
    QTextLayout lines;
    QSizeF textSize;
    double width = 0;
    /// The positions in the text, ascending, where a mark that a line may break there was put into the lines.
    QList<int> breakMarks;

    /// From a position in the text to one in the lines, and back.
    [[nodiscard]] int inLines(int position) const {
        // "a/b/c" has marks at 2 and 4. Position 2 stays 2, in front of the first mark, and 3
        // becomes 4, behind it.
        const auto marksBefore = std::lower_bound(breakMarks.begin(), breakMarks.end(), position);
        return position + static_cast<int>(marksBefore - breakMarks.begin());
    }
    [[nodiscard]] int inText(int position) const {
        int marks = 0;
        // Both sides of a mark lead to the same place: with marks at 2 and 4, positions 2 and 3 in
        // the lines both give 2.
        while (marks < breakMarks.size() && breakMarks[marks] + marks < position)
            ++marks;
        return position - marks;
    }
};

TextField::TextField(TextFormat format) : format_(std::move(format)) {
    setPointerEnabled(false);
}

// Defined here because `Layout` and `Timer` must be complete types where their `unique_ptr`s are
// destroyed.
TextField::~TextField() = default;

void TextField::setText(const QString& text) {
    if (text == buffer_.text())
        return;
    invalidateLayout();
    buffer_.setText(text);
}

void TextField::setFormat(const TextFormat& format) {
    if (format == format_)
        return;
    invalidateLayout();
    format_ = format;
}

void TextField::setWordWrap(bool wraps) {
    invalidateLayout();
    wraps_ = wraps;
}

void TextField::setSmallestSize(int size) {
    if (size == smallestSize_)
        return;
    invalidateLayout();
    smallestSize_ = size;
}

void TextField::setAutoSize(bool follows) {
    // Measured before the switch, so that a field that stops following its text keeps the size it
    // had.
    const QSizeF present = box().size();
    invalidateLayout();
    if (std::exchange(isAutoSized_, follows) && !follows)
        size_ = present;
}

void TextField::setWidth(double width) {
    if (!std::isfinite(width) || width == size_.width())
        return;
    invalidateLayout();
    size_.setWidth(std::max(width, 0.0));
}

void TextField::setHeight(double height) {
    if (!std::isfinite(height) || height == size_.height())
        return;
    // Height has no part in breaking lines, so the layout is kept.
    invalidate();
    size_.setHeight(std::max(height, 0.0));
}

double TextField::textWidth() const {
    return layout().textSize.width();
}

double TextField::textHeight() const {
    return layout().textSize.height();
}

int TextField::numLines() const {
    return layout().lines.lineCount();
}

double TextField::baseline() const {
    return layout().lines.lineAt(0).ascent();
}

QRectF TextField::lineRect(int index) const {
    const QTextLine line = layout().lines.lineAt(index);
    if (!line.isValid())
        return {};
    return textTransform().mapRect(QRectF(line.x(), line.y(), line.naturalTextWidth(), line.height()));
}

QString TextField::lineText(int index) const {
    const QTextLine line = layout().lines.lineAt(index);
    if (!line.isValid())
        return {};
    const int start = layout().inText(line.textStart());
    return shownText().mid(start, layout().inText(line.textStart() + line.textLength()) - start);
}

QRectF TextField::shownTextRect() const {
    return textTransform().mapRect(QRectF(0, 0, layout().width, textHeight()));
}

QRectF TextField::caretRect() const {
    return textTransform().mapRect(caretInLayout());
}

Node::Extents TextField::measure() const {
    const QRectF text = shownTextRect();
    // Swashes and accents reach beyond the lines' own rectangles.
    const double overhang = format_.size * 0.5;
    return {box(), (box() | text).adjusted(-overhang, -overhang, overhang, overhang)};
}

void TextField::paint(QPainter& painter) const {
    painter.save();
    // The clip is set before the text's transform, so it stays put while the text scrolls. Joining
    // in the first line's height keeps that line whole in a field lower than it.
    if (input_ && !isAutoSized_)
        painter.setClipRect(box() | QRectF(0, 0, 1, layout().lines.lineAt(0).height()), Qt::IntersectClip);
    painter.setTransform(textTransform(), true);

    QColor color = QColor::fromRgb(format_.color);
    painter.setPen(color);
    if (isCaretLit_)
        painter.fillRect(caretInLayout(), color);
    QList<QTextLayout::FormatRange> selections;
    if (hasFocus() && buffer_.selectionLength() > 0) {
        color.setAlpha(SELECTION_ALPHA);
        const int start = layout().inLines(buffer_.selectionStart());
        const int end = layout().inLines(buffer_.selectionStart() + buffer_.selectionLength());
        selections.append({start, end - start, {}});
        selections.back().format.setBackground(color);
    }
    if (format_.size * smallerScale(painter.transform()) >= SMALLEST_DRAWN_SIZE)
        layout().lines.draw(&painter, {}, selections);
    painter.restore();
}

// The setters call this before they change anything, and the layout is dropped last, so any
// measuring inside `invalidate` sees the old state and leaves no stale layout behind.
void TextField::invalidateLayout() {
    invalidate();
    layout_.reset();
}

const TextField::Layout& TextField::layout() const {
    if (layout_)
        return *layout_;
    // Stored before it is filled, because `layOutLines` writes into it. Until the end of this
    // method `box` and `textTransform` would read a half-built layout.
    layout_ = std::make_unique<Layout>();
    std::optional<double> lineWidth = wraps_ ? std::optional(size_.width()) : std::nullopt;
    layOutLines(lineWidth);
    // Shrunk to its smallest size and still too wide, the text wraps at that size. It is still measured as
    // wide as its one line would be, which is what its owner asked for.
    std::optional<double> oneLine;
    // At size 20 with a smallest size of 10, `least` is 0.5. A line of 300 in a field of 100 would
    // still take 150, so the text is wrapped at 200, which `textTransform` then halves to 100.
    if (const double least = leastScale(); least > 0 && layout_->textSize.width() * least > size_.width()) {
        oneLine = layout_->textSize.width();
        lineWidth = size_.width() / least;
        layOutLines(lineWidth);
    }

    auto& [lines, textSize, width, breakMarks] = *layout_;
    // The width that lines are aligned in. It grows with a line that is too long, which is how
    // `textTransform` learns that it must shrink the text.
    width = isAutoSized_ && !wraps_ ? textSize.width()
                                    : std::max(lineWidth.value_or(size_.width()), textSize.width());
    // Must follow the step above: 300 in place of 200 there would shrink the wrapped text too far.
    textSize.setWidth(oneLine.value_or(textSize.width()));
    for (int index = 0; index < lines.lineCount(); ++index) {
        QTextLine line = lines.lineAt(index);
        line.setPosition({(width - line.naturalTextWidth()) * shareOf(format_.align), line.y()});
    }
    return *layout_;
}

void TextField::layOutLines(std::optional<double> lineWidth) const {
    auto& [lines, textSize, width, breakMarks] = *layout_;
    // Typed text breaks by the same rule as shown text, so that it is drawn as it was laid out while it was
    // typed. A path or a file name breaks at its parts first, and a word too long for a line inside itself.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(lineWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    lines.setTextOption(option);
    lines.setCacheEnabled(true);
    lines.setFont(fontFor(format_));

    const QString text = shownText();
    QString marked;
    marked.reserve(text.size());
    breakMarks.clear();
    for (int index = 0; index < text.size(); ++index) {
        constexpr QChar MAY_BREAK(0x200B);
        const QChar letter = text[index];
        // `QTextLayout` breaks lines at the separator character, not at a newline. Both are one
        // unit long, so positions still match.
        marked.append(letter == '\n' ? QChar::LineSeparator : letter);
        if (lineWidth && (letter == '/' || letter == '-')) {
            marked.append(MAY_BREAK);
            breakMarks.append(index + 1);
        }
    }
    lines.setText(marked);
    // The text being composed is shown at the caret without being part of the buffer; -1 means
    // that there is none.
    lines.setPreeditArea(composition_.isEmpty() ? -1 : layout_->inLines(buffer_.caret()), composition_);

    textSize = {0, 0};
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(lineWidth.value_or(0));
        line.setPosition({0, line.lineNumber() > 0 ? textSize.height() + format_.leading : 0});
        textSize = {std::max(textSize.width(), line.naturalTextWidth()), line.y() + line.height()};
    }
    lines.endLayout();
}

double TextField::leastScale() const {
    if (wraps_ || input_ || isAutoSized_ || smallestSize_ <= 0)
        return 0;
    // Never above 1, so a smallest size larger than the font does not enlarge the text. Zero means
    // that no limit applies.
    return std::min(1.0, static_cast<double>(smallestSize_) / std::max(format_.size, 1));
}

QString TextField::shownText() const {
    constexpr QChar BULLET(0x2022);
    // One bullet for each UTF-16 unit, so positions in the buffer hold for the bullets too.
    return input_ && input_->isPassword ? QString(text().size(), BULLET) : text();
}

QRectF TextField::box() const {
    if (!isAutoSized_)
        return {{}, size_};
    return {0, 0, wraps_ ? size_.width() : textWidth(), textHeight()};
}

QTransform TextField::textTransform() const {
    const QRectF field = box();
    if (hasFocus()) {
        // Scrolls just far enough to show the caret: with its right edge at 130 in a field of 100,
        // the text moves by -30. In a field lower than the line, the line's top wins over its
        // bottom.
        const QRectF caret = caretInLayout();
        return QTransform::fromTranslate(std::min(0.0, field.right() - caret.right()),
                                         std::clamp(field.bottom() - caret.bottom(), -caret.top(), 0.0));
    }
    if (input_ || layout().width <= field.width())
        return {};
    const double scale = field.width() / layout().width;
    if (wraps_)
        return QTransform::fromScale(scale, scale);
    // The shrunk line is centred in the height it would have had: 24 high at scale 0.5, it moves
    // down by 6.
    return QTransform::fromTranslate(0, textHeight() * (1 - scale) / 2).scale(scale, scale);
}

QRectF TextField::caretInLayout() const {
    // The caret stands behind the text being composed, so that length is added after the
    // conversion to the lines' positions.
    const int position = layout().inLines(buffer_.caret()) + static_cast<int>(composition_.size());
    const QTextLine line = layout().lines.lineForTextPosition(position);
    if (!line.isValid())
        return {};
    // Held back by its own width, so that at the end of a full line it still lies inside the
    // layout.
    const double x = std::clamp(line.cursorToX(position), 0.0, std::max(layout().width - CARET_WIDTH, 0.0));
    return {x, line.y(), CARET_WIDTH, line.height()};
}

int TextField::positionAt(QPointF point) const {
    point = textTransform().inverted().map(point);
    const QTextLayout& lines = layout().lines;
    int index = 0;
    // Points above the first line count as in it, and those below the last as in the last. A gap
    // between two lines belongs to the upper one.
    while (index + 1 < lines.lineCount() && point.y() >= lines.lineAt(index + 1).y())
        ++index;
    return layout().inText(lines.lineAt(index).xToCursor(point.x()));
}

}
