#include "lib/utils/SpriteUtils.h"

#include "platform/display/Rendering.h"
#include "platform/display/Shape.h"

#include <cmath>

namespace brimlux::inline lib {

Ref<Bitmap> SpriteUtils::draw(Node& target, double scale) {
    target.setScale(1);
    const QRectF bounds = target.bounds();
    Ref<Bitmap> bitmap =
        Bitmap::create({static_cast<int>(bounds.width() * scale), static_cast<int>(bounds.height() * scale)});
    drawNode(*bitmap, target, QTransform::fromScale(scale, scale).translate(-bounds.x(), -bounds.y()));
    return bitmap;
}

Ref<Container> SpriteUtils::getUnderlay(Rgb color, double alpha, double width, double height) {
    auto underlay = make<Container>();
    Graphics& graphics = underlay->add<Shape>()->graphics();
    graphics.beginFill(SolidFill{color, alpha});
    graphics.drawRect({0, 0, std::trunc(width), std::trunc(height)});
    graphics.endFill();
    underlay->setPointerChildren(false);
    return underlay;
}

}
