#pragma once

#include "platform/display/Container.h"

#include <QRegion>

namespace brimlux::inline platform {

class Bitmap;
class TextField;

/// The root of the display tree, one for each run. Its units are device pixels. It keeps the picture of
/// the screen and repaints only what has changed.
class Stage final : public Container {
public:
    Stage();

    [[nodiscard]] static Stage& current();

    [[nodiscard]] int stageWidth() const { return size_.width(); }
    [[nodiscard]] int stageHeight() const { return size_.height(); }
    [[nodiscard]] QSize size() const { return size_; }
    [[nodiscard]] QRectF rect() const { return {{}, QSizeF(size_)}; }
    void resize(QSize size);

    /// Ends the run: sends `closing`, then takes everything off.
    void close();

    void setColor(Rgb color);

    /// Where the mouse or the first finger is, or last was.
    [[nodiscard]] QPointF pointer() const { return pointer_; }
    void setPointer(QPointF position);

    /// The field that takes the keys, if any.
    [[nodiscard]] Ref<TextField> focus() const { return focus_.lock(); }
    void setFocus(const Ref<TextField>& field);

    /// Brings `screen` up to date and returns the part that was repainted.
    QRegion render();
    /// The picture as of the last `render`.
    [[nodiscard]] const Bitmap& screen() const { return *screen_; }

    Signal<> resized;
    /// The last chance for work that is still waiting for its delay.
    Signal<> closing;
    Signal<> pointerMoved;
    Signal<> focusChanged;
    /// Sent for every node that comes onto the stage, after its own `addedToStage`.
    Signal<Node&> nodeAdded;
    /// Sent at the first change after a `render`.
    Signal<> renderNeeded;

private:
    friend class Node;

    void noteChange(Node& node);
    void damage(QRect area);

    QSize size_{800, 600};
    Rgb color_ = WHITE;
    QPointF pointer_;
    WeakRef<TextField> focus_;
    Ref<Bitmap> screen_;
    QRegion damaged_;
    std::vector<WeakRef<Node>> changedNodes_;
    bool isRenderRequested_ = false;
};

}
