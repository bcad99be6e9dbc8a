/*
 * Builds the album and photo tiles, loads their pictures and animates their entrance. The base
 * build wires up the picture and starts the delay timer; when that fires, appear() requests the
 * picture, shows the tile and raises its contents. Once the picture has come, the contents are
 * cached as one bitmap. Both subclasses run the base build first, since contents() dereferences
 * the container made there.
 */
#include "app/views/facebook/FacebookTiles.h"

#include "lib/components/Image.h"
#include "lib/data/TweenConstants.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/display/NodeTween.h"

namespace brimlux::app {
namespace {

constexpr double RISE = 250;
constexpr Duration FADE_TIME = 600ms;

constexpr int MAX_NAME_LENGTH = 24;
constexpr double STRIP_ALPHA = 0.75;
constexpr double STRIP_FONT_SIZES = 2;
constexpr double NAME_FONT_SHARE = 0.75;
constexpr double NAME_LEFT_SHARE = 0.03;
constexpr double NAME_WIDTH_SHARE = 0.96;

/// On one line, and never cut inside a character.
QString shortened(const QString& name) {
    // The cut counts UTF-32 code points, so an emoji that takes two QChars counts as one of the
    // 24. Nothing marks a name that was cut.
    return QString::fromStdU32String(name.simplified().toStdU32String().substr(0, MAX_NAME_LENGTH));
}

}

void FacebookTile::build() {
    SizableView::build();
    setPointerChildren(false);
    contents_ = add<Container>();
    contents_->setAlpha(0);
    square_ = contents_->add<BitmapNode>(SharedBitmaps::strokeColor());
    image_ = contents_->add<Image>();
    // Connected before a source is set, so the album's early request is covered too. Album tiles
    // wait 1000 ms after completion; photo tiles, with a zero delay, are flattened at once.
    image_->complete.connect(*this, [this] {
        if (flattenDelay_ == Duration{})
            contents_->setCached(true);
        else
            after(flattenDelay_, *this, [this] { contents_->setCached(true); });
    });
    after(delay_, *this, &FacebookTile::appear);
}

void FacebookTile::loadImage() {
    image_->setSource(imageUrl_);
}

void FacebookTile::appear() {
    loadImage();
    setVisible(true);
    contents_->setY(RISE);
    tween(*contents_, {.y = 0}, {TweenConstants::SHORT});
    tween(*contents_, {.alpha = 1}, {FADE_TIME});
}

void FacebookTile::updateLayout() {
    square_->setGeometry(0, 0, viewWidth(), viewHeight());
    image_->setSize(viewWidth(), viewHeight());
}

void AlbumImage::build() {
    FacebookTile::build();
    loadImage();
    underlay_ = contents().add<BitmapNode>(SharedBitmaps::bgColor());
    underlay_->setAlpha(STRIP_ALPHA);
    textField_ = TextFields::getRegular(NAME_FONT_SHARE * DeviceUtils::fontSize(), BLACK, TextAlign::Right);
    textField_->setText(shortened(name_));
    ColorTheme::colorTextfield(*textField_);
    contents().addChild(textField_);
}

void AlbumImage::updateLayout() {
    FacebookTile::updateLayout();
    // With a font size of 20 on a 200 by 200 tile, the strip is 40 high at y 160, and the name's
    // field runs from x 6 to 198.
    const double stripHeight = std::floor(STRIP_FONT_SIZES * DeviceUtils::fontSize());
    const double stripY = viewHeight() - stripHeight;
    underlay_->setGeometry(0, stripY, viewWidth(), stripHeight);
    textField_->setWidth(std::floor(NAME_WIDTH_SHARE * viewWidth()));
    textField_->setPosition(std::floor(NAME_LEFT_SHARE * viewWidth()),
                            std::floor(stripY + (stripHeight - textField_->textHeight()) / 2));
}

void FacebookImage::build() {
    FacebookTile::build();
    setVisible(false);
}

void FacebookImage::updateLayout() {
    FacebookTile::updateLayout();
    TRACE << "PhotoX: " << x();
}

}
