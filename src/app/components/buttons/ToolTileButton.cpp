/*
 * Builds a tile from a label field taken out of a skin, an outlined face and an icon, and derives
 * their places from the tile's size at each layout.
 */
#include "app/components/buttons/ToolTileButton.h"

#include "app/components/TileFace.h"
#include "assets/Skins.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"
#include "lib/view/Placement.h"
#include "platform/display/ArtClip.h"

namespace brimlux::app {
namespace {

// Shares of the face's height, and of the tile's width.
constexpr double LABEL_BAND = 0.28;
constexpr double FONT_SIZE = 0.09;

}

ToolTileButton::ToolTileButton(const QString& label, Ref<Node> icon, double iconScale)
    : LabelButton(label.toUpper(), std::move(icon)) {
    setIconScale(iconScale);
}

void ToolTileButton::createChildren() {
    LabelButton::createChildren();
    bg().setVisible(false);
    face_ = container().add<TileFace>();
    setBold(true);
    setAlign(TextAlign::Left);
}

Ref<TextField> ToolTileButton::createLabelText() const {
    const auto field = assets::Skins::ToolTile.load()->part<TextField>("labelText");
    field->removeFromParent();
    TextFields::makeLabel(*field);
    return field;
}

void ToolTileButton::layOutContent() {
    const int inset = DeviceUtils::paddingSmall();
    const QRectF face = viewRect().adjusted(inset, inset, -inset, -inset);
    face_->setGeometry(face.x(), face.y(), face.width(), face.height());

    // Set before the text's height is read below, which depends on it. The floor of 1 keeps the
    // size positive while the tile has no width.
    setFontSize(std::max(1.0, viewWidth() * FONT_SIZE));
    labelText().setGeometry(face.x() + inset, face.y() + inset, face.width() - 2 * inset,
                            labelText().textHeight());

    if (const Ref<Node>& art = icon()) {
        // On a tile 200 wide, a scale of 0.4 gives 80, so art of 160 x 100 is scaled by 0.5.
        const double side = std::trunc(viewWidth() * iconScale());
        art->setScale(side / std::max(art->bounds().width(), art->bounds().height()));
        // The top band is left to the label: of a face 190 high it takes 53, and the icon is
        // centred in the other 137.
        centerIn(*art, face.adjusted(0, std::trunc(face.height() * LABEL_BAND), 0, 0));
    }
}

}
