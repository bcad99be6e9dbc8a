#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/PointerEvent.h"
#include "platform/graphics/BlendMode.h"
#include "platform/graphics/Color.h"

#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>

class QPainter;

namespace brimlux::inline platform {

class Container;
struct LayerCache;

/// Something on the display tree. Every change repaints what it must by itself.
class Node : public EventDispatcher {
public:
    [[nodiscard]] double x() const { return position_.x(); }
    [[nodiscard]] double y() const { return position_.y(); }
    [[nodiscard]] QPointF position() const { return position_; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(QPointF position);

    /// A negative scale mirrors.
    [[nodiscard]] double scaleX() const { return scale_.x(); }
    [[nodiscard]] double scaleY() const { return scale_.y(); }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double horizontal, double vertical);

    /// Degrees clockwise about the node's origin.
    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double degrees);

    /// The size of the node's bounds in its parent's units, hidden children included. Setting one gives
    /// the node the (positive) scale at which, unturned, it would measure that.
    [[nodiscard]] virtual double width() const;
    [[nodiscard]] virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    /// Sets the position, the width and the height.
    virtual void setGeometry(double x, double y, double width, double height);
    /// Scales both ways alike, so that the one side measures what is given.
    void scaleToWidth(double width);
    void scaleToHeight(double height);

    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    [[nodiscard]] bool isVisible() const { return isVisible_; }
    void setVisible(bool isVisible);

    /// Gives every pixel this colour and leaves it its alpha.
    [[nodiscard]] std::optional<Rgb> tint() const { return tint_; }
    void setTint(std::optional<Rgb> tint);

    void setBlendMode(BlendMode mode);

    /// The node shows and takes touches only where the mask is opaque. The mask is placed in the node's
    /// own units, belongs to it, and is on no display list.
    void setMask(Ref<Node> mask);

    /// The cheap mask, for upright nodes: a rectangle in the node's own units, which it then also measures.
    [[nodiscard]] const std::optional<QRectF>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<QRectF> rect);

    /// Keeps the rendered node as a bitmap until its content, scale or rotation changes.
    void setCached(bool isCached);

    /// While false, touches pass through the node and everything in it.
    [[nodiscard]] bool isPointerEnabled() const { return isPointerEnabled_; }
    void setPointerEnabled(bool isEnabled) { isPointerEnabled_ = isEnabled; }

    /// Identifies a part of a drawing, or a control to the driver: `@saveButton`.
    [[nodiscard]] const QString& name() const { return name_; }
    void setName(QString name) { name_ = std::move(name); }

    /// The words that the node stands for. A control that shows no live text, or other words than it
    /// reports, says here what it is called.
    [[nodiscard]] virtual QString caption() const { return {}; }

    [[nodiscard]] Container* parent() const { return parent_; }
    /// May drop the last reference to the node.
    void removeFromParent();
    [[nodiscard]] bool isOnStage() const;
    /// Whether the node is `ancestor` or lies inside it.
    [[nodiscard]] bool isWithin(const Node& ancestor) const;

    /// From the node's units to its parent's, and to the stage's.
    [[nodiscard]] QTransform transform() const;
    [[nodiscard]] QTransform stageTransform() const;
    [[nodiscard]] QPointF toStage(QPointF point) const { return stageTransform().map(point); }
    [[nodiscard]] QPointF fromStage(QPointF point) const { return stageTransform().inverted().map(point); }
    /// Where the pointer is, or last was, in the node's units.
    [[nodiscard]] QPointF pointerPosition() const;

    /// In the node's own units.
    [[nodiscard]] QRectF bounds() const { return extents().measured; }
    [[nodiscard]] QRectF boundsIn(const Node& space) const;
    /// Like `bounds`, but of what is really drawn: without hidden children, with overhanging text.
    [[nodiscard]] QRectF paintBounds() const { return extents().painted; }

    /// The topmost node that takes a touch at a point in this node's units.
    [[nodiscard]] Node* hitTest(QPointF point);

    /// Dispatches on this node, then on each of its ancestors as they stand now.
    void bubble(Event& event);
    void bubble(Event&& event) { bubble(event); }

    /// Makes the node follow the pointer at its present offset, its position held inside `limits`.
    void startDrag(std::optional<QRectF> limits = {});
    void stopDrag() { drag_.disconnect(); }

    Signal<> addedToStage;
    Signal<> removedFromStage;

protected:
    struct Extents {
        QRectF measured;
        QRectF painted;
    };

    [[nodiscard]] virtual Extents measure() const = 0;
    /// The painter maps the node's units to pixels.
    virtual void paint(QPainter& /*painter*/) const {}
    /// Pixels that `paint` is sure to make opaque under `transform`, so that nothing need be drawn beneath
    /// them.
    [[nodiscard]] virtual QRect solidPixels(const QTransform& /*transform*/) const { return {}; }
    /// Called for points within `bounds`.
    [[nodiscard]] virtual Node* hitContent(QPointF /*point*/) { return this; }

    /// To be called before the node's content changes.
    void invalidate();
    /// The same for a change within `area` that leaves the bounds as they are.
    void invalidate(QRectF area);

private:
    friend class Container;
    friend class Renderer;
    friend class Stage;

    template <class T>
    void changePlacement(T& property, const T& value);
    [[nodiscard]] const Extents& extents() const;
    /// The pixels of the stage that `area` of the node shows on.
    [[nodiscard]] QRect stageArea(QRectF area) const;
    /// The parent, or the node that this one masks.
    [[nodiscard]] Node* holder() const;
    void markForRepaint();
    virtual void announceStage();

    Container* parent_ = nullptr;
    WeakRef<Node> masked_;
    QString name_;
    QPointF position_;
    QPointF scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    std::optional<Rgb> tint_;
    BlendMode blendMode_ = BlendMode::Normal;
    Ref<Node> mask_;
    std::optional<QRectF> clipRect_;
    ScopedConnection drag_;
    mutable std::optional<Extents> extents_;
    mutable Ref<LayerCache> layer_;
    bool isVisible_ = true;
    bool isCached_ = false;
    bool isPointerEnabled_ = true;
    bool isStage_ = false;
    bool isAnnouncedOnStage_ = false;
    bool isMarkedForRepaint_ = false;
};

}
