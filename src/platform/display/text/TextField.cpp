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
};

TextField::TextField(TextFormat format) : format_(std::move(format)) {
    setPointerEnabled(false);
}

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

void TextField::setAutoSize(bool follows) {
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

QRectF TextField::caretRect() const {
    return textTransform().mapRect(caretInLayout());
}

Node::Extents TextField::measure() const {
    const QRectF text = textTransform().mapRect(QRectF(0, 0, layout().width, textHeight()));
    // Swashes and accents reach beyond the lines' own rectangles.
    const double overhang = format_.size * 0.5;
    return {box(), (box() | text).adjusted(-overhang, -overhang, overhang, overhang)};
}

void TextField::paint(QPainter& painter) const {
    painter.save();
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
        selections.append({buffer_.selectionStart(), buffer_.selectionLength(), {}});
        selections.back().format.setBackground(color);
    }
    if (format_.size * smallerScale(painter.transform()) >= SMALLEST_DRAWN_SIZE)
        layout().lines.draw(&painter, {}, selections);
    painter.restore();
}

void TextField::invalidateLayout() {
    invalidate();
    layout_.reset();
}

const TextField::Layout& TextField::layout() const {
    if (layout_)
        return *layout_;
    layout_ = std::make_unique<Layout>();
    auto& [lines, textSize, width] = *layout_;

    // Typed text may break anywhere, since it must stay in its box as it grows. Shown text breaks only
    // between words, and after a folder separator or a hyphen, so that a path or a file name wraps at its
    // parts; a word too long for any line makes the text smaller instead.
    const bool isShown = wraps_ && !input_;
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(!wraps_   ? QTextOption::ManualWrap
                       : isShown ? QTextOption::WordWrap
                                 : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    lines.setTextOption(option);
    lines.setCacheEnabled(true);
    lines.setFont(fontFor(format_));
    QString text = shownText().replace('\n', QChar::LineSeparator);
    if (isShown) {
        constexpr QChar MAY_BREAK(0x200B);
        text.replace('/', QString('/') + MAY_BREAK).replace('-', QString('-') + MAY_BREAK);
    }
    lines.setText(text);
    lines.setPreeditArea(composition_.isEmpty() ? -1 : buffer_.caret(), composition_);

    textSize = {0, 0};
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(wraps_ ? size_.width() : 0);
        line.setPosition({0, line.lineNumber() > 0 ? textSize.height() + format_.leading : 0});
        textSize = {std::max(textSize.width(), line.naturalTextWidth()), line.y() + line.height()};
    }
    lines.endLayout();

    width = isAutoSized_ && !wraps_ ? textSize.width() : std::max(size_.width(), textSize.width());
    for (int index = 0; index < lines.lineCount(); ++index) {
        QTextLine line = lines.lineAt(index);
        line.setPosition({(width - line.naturalTextWidth()) * shareOf(format_.align), line.y()});
    }
    return *layout_;
}

QString TextField::shownText() const {
    constexpr QChar BULLET(0x2022);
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
        const QRectF caret = caretInLayout();
        return QTransform::fromTranslate(std::min(0.0, field.right() - caret.right()),
                                         std::clamp(field.bottom() - caret.bottom(), -caret.top(), 0.0));
    }
    if (input_ || layout().width <= field.width())
        return {};
    const double scale = field.width() / layout().width;
    if (wraps_)
        return QTransform::fromScale(scale, scale);
    return QTransform::fromTranslate(0, textHeight() * (1 - scale) / 2).scale(scale, scale);
}

QRectF TextField::caretInLayout() const {
    const int position = buffer_.caret() + static_cast<int>(composition_.size());
    const QTextLine line = layout().lines.lineForTextPosition(position);
    if (!line.isValid())
        return {};
    const double x = std::clamp(line.cursorToX(position), 0.0, std::max(layout().width - CARET_WIDTH, 0.0));
    return {x, line.y(), CARET_WIDTH, line.height()};
}

int TextField::positionAt(QPointF point) const {
    point = textTransform().inverted().map(point);
    const QTextLayout& lines = layout().lines;
    int index = 0;
    while (index + 1 < lines.lineCount() && point.y() >= lines.lineAt(index + 1).y())
        ++index;
    return lines.lineAt(index).xToCursor(point.x());
}

}
