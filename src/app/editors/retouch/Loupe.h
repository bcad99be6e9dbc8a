#pragma once

#include "platform/display/Container.h"

namespace brimlux::inline platform {
class Bitmap;
class Shape;
}

namespace brimlux::app {

/// A round window on the part of a picture that the finger hides, pixel for pixel, with a ring that outlines
/// what is about to be fixed. Its origin is the top-left corner of the window's square.
class Loupe final : public Container {
public:
    explicit Loupe(int side) : side_(side) {}

    /// `centre` and `ringRadius` are in pixels of the picture. The window is clear beyond its edges.
    void show(const Bitmap& picture, QPointF centre, int ringRadius);

protected:
    void build() override;

private:
    [[nodiscard]] int radius() const { return side_ / 2; }
    void drawRing(int ringRadius, double thickness);

    int side_;
    Ref<Bitmap> preview_;
    Ref<Shape> rings_;
};

}
