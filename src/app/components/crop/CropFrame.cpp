#include "app/components/crop/CropFrame.h"

#include "app/components/crop/CropModes.h"

#include <algorithm>

namespace brimlux::app {
namespace {

// Where a frame in a new shape starts and how long it is, as shares of the picture.
constexpr double PRESET_START = 0.05;
constexpr double PRESET_LENGTH = 0.5;

}

CropFrame::CropFrame(QSizeF shownSize)
    : across_(insetSpan(shownSize.width())), down_(insetSpan(shownSize.height())) {}

// On a small picture the inset gives way, so that the frame is still worth grabbing.
CropFrame::Span CropFrame::insetSpan(double shownLength) {
    const int limit = std::max(1, qRound(shownLength));
    const int inset = std::clamp((limit - CROP_PADDING) / 2, 0, CROP_PADDING);
    return {limit, inset, limit - 2 * inset};
}

QRect CropFrame::rectIn(QSize fullSize) const {
    const auto scaled = [](const Span& span, int fullLength) {
        Span full{fullLength, qRound(1.0 * span.start * fullLength / span.limit),
                  static_cast<int>(qint64{span.length} * fullLength / span.limit)};
        full.keepInside();
        return full;
    };
    const Span across = scaled(across_, fullSize.width());
    const Span down = scaled(down_, fullSize.height());
    return {across.start, down.start, across.length, down.length};
}

void CropFrame::setCropMode(const QString& mode) {
    if (std::exchange(cropMode_, mode) == mode || mode == CropModes::FREEFORM)
        return;
    for (Span* span : {&across_, &down_}) {
        span->start = qRound(PRESET_START * span->limit);
        span->length = qRound(PRESET_LENGTH * span->limit);
    }
    enforceAspectRatio();
}

void CropFrame::grab(Grip grip, int handleSize) {
    const bool isTopOrBottom = grip == Qt::TopEdge || grip == Qt::BottomEdge;
    holdAcross_ = {across_, grip.testFlag(Qt::LeftEdge), grip.testFlag(Qt::RightEdge),
                   grip == Qt::RightEdge ? qRound(CROP_PADDING / 2.0) : CROP_PADDING};
    holdDown_ = {down_, grip.testFlag(Qt::TopEdge), grip.testFlag(Qt::BottomEdge),
                 isTopOrBottom ? handleSize : CROP_PADDING};
}

void CropFrame::dragBy(QPointF offset) {
    holdAcross_.drag(across_, offset.x());
    holdDown_.drag(down_, offset.y());
    enforceAspectRatio();
}

// The frame's long side runs the way that the picture's does, and follows the short one.
void CropFrame::enforceAspectRatio() {
    if (const auto percent = CropModes::ratioPercent(cropMode_)) {
        if (across_.limit > down_.limit)
            across_.length = down_.length * *percent / 100;
        else
            down_.length = across_.length * *percent / 100;
    }
    across_.keepInside();
    down_.keepInside();
}

void CropFrame::Span::keepInside() {
    length = std::clamp(length, 1, limit);
    start = std::clamp(start, 0, limit - length);
}

// Where there is no room for the least length, the edge of the picture wins.
void CropFrame::Hold::drag(Span& span, double offset) const {
    const int step = qRound(offset);
    if (movesStart && movesEnd) {
        span.start = grabbed.start + step;
    } else if (movesStart) {
        const int start = std::max(0, std::min(grabbed.start + step, grabbed.end() - leastLength));
        span = {span.limit, start, span.end() - start};
    } else if (movesEnd) {
        const int end = std::min(span.limit, std::max(grabbed.end() + step, grabbed.start + leastLength));
        span.length = end - span.start;
    }
}

}
