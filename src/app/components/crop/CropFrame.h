#pragma once

#include <QRect>
#include <QString>

namespace brimlux::app {

/// The geometry of a crop: a rectangle in the whole units of a shown picture, which never leaves that picture
/// and is never empty.
class CropFrame {
public:
    /// The inset of a new frame, and the least that a corner leaves between opposite edges.
    static constexpr int CROP_PADDING = 35;

    /// What is dragged: one edge, the two that meet in a corner, or all four to move the frame.
    using Grip = Qt::Edges;
    static constexpr Grip BODY = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

    explicit CropFrame(QSizeF shownSize);

    [[nodiscard]] QSize pictureSize() const { return {across_.limit, down_.limit}; }
    [[nodiscard]] QRect rect() const { return {across_.start, down_.start, across_.length, down_.length}; }
    /// The same part of a copy of the picture at another size, at least 1 x 1.
    [[nodiscard]] QRect rectIn(QSize fullSize) const;

    /// Takes one of the `CropModes`. Any new one but "Free Form" starts the frame afresh in its shape.
    void setCropMode(const QString& mode);

    /// Takes hold of the frame. The top or the bottom edge alone stops `handleSize` from the other.
    void grab(Grip grip, int handleSize);
    /// Moves what is held to `offset` from where it was grabbed, as far as it may go.
    void dragBy(QPointF offset);

private:
    /// The frame along one axis of the picture.
    struct Span {
        int limit;
        int start = 0;
        int length = 0;

        [[nodiscard]] int end() const { return start + length; }
        void keepInside();
    };

    /// A drag along one axis, whose room is settled when it begins.
    struct Hold {
        Span grabbed{};
        bool movesStart = false;
        bool movesEnd = false;
        int leastLength = 0;

        void drag(Span& span, double offset) const;
    };

    [[nodiscard]] static Span insetSpan(double shownLength);
    void enforceAspectRatio();

    Span across_;
    Span down_;
    Hold holdAcross_;
    Hold holdDown_;
    QString cropMode_;
};

}
