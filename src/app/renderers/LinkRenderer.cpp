/*
 * Makes a whole row act as one button that is coloured while pressed. A press colours the texts
 * and starts two listeners on the stage; a release, or a move whose target is no longer the row,
 * stops both and restores the theme's colour.
 */
#include "app/renderers/LinkRenderer.h"

#include "assets/Skins.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "platform/display/ArtClip.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

constexpr double ROW_HEIGHT = 58;

}

void LinkRenderer::build() {
    addChild(skin_.load());
    // Takes touches over the whole row, also where the skin draws nothing.
    bg_ = add<BitmapNode>(SharedBitmaps::clear());
    bg_->setHeight(ROW_HEIGHT);
    // Makes the row itself the target of every touch on it, which the comparison in onPressed
    // relies on.
    setPointerChildren(false);
    on(PointerEvent::PRESS, *this, &LinkRenderer::onPressed);
    on(PointerEvent::CLICK, *this, [this] { clicked.emit(); });
}

void LinkRenderer::onPressed() {
    ColorTheme::colorTextfield(*this, AccentColors::currentColor());
    Stage& stage = Stage::current();
    // Heard on the stage because the finger may be lifted outside the row.
    releaseListener_ = stage.on(PointerEvent::RELEASE, *this, &LinkRenderer::endPress);
    moveListener_ = stage.on(PointerEvent::MOVE, *this, [this](const PointerEvent& move) {
        if (move.target.get() != this)
            endPress();
    });
}

void LinkRenderer::endPress() {
    moveListener_.disconnect();
    releaseListener_.disconnect();
    ColorTheme::colorTextfield(*this);
}

ReviewAppRenderer::ReviewAppRenderer() : LinkRenderer(assets::Skins::ReviewAppRendererSkin) {}

ContactRenderer::ContactRenderer() : LinkRenderer(assets::Skins::ContactRendererSkin) {}

}
