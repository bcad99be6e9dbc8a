/*
 * Puts a text box on the picture and ties its font size, opacity, face and colour to the controls.
 * The box is made together with the controls, whose callbacks write straight to it, and it must
 * exist before the transition, in which the base class places it through layer().
 */
#include "app/editors/layers/TextLayerEditor.h"

#include "app/views/ImageView.h"
#include "app/views/LayerView.h"
#include "lib/data/Fonts.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {
namespace {

constexpr double MIN_FONT = 14;
constexpr double MAX_FONT = 80;
constexpr double SLIDER_START = 0.5;
// In the device's font units.
constexpr QSizeF BOX_SIZE(20, 3);
// A share of the picture's height.
constexpr double BOX_TOP = 0.2;
// The font menu's limits: in pixels, and as a share of the screen.
constexpr QSizeF MAX_MENU_SIZE(600, 750);
constexpr double MAX_MENU_SHARE = 0.85;

// Maps a slider position onto the font range and drops the fraction: 0 gives 14, 0.5 gives 47 and
// 1 gives 80.
int fontSizeAt(double position) {
    return static_cast<int>(std::lerp(MIN_FONT, MAX_FONT, position));
}

}

void TextLayerEditor::createChildren() {
    imageView().setZoomEnabled(false);
    layer_ = make<TransformTextBox>();
    layer_->setFontSize(fontSizeAt(SLIDER_START));

    EditorControls& controls = controlsLayer();
    controls.addSlider("Font Size: ", SLIDER_START,
                       [this](double position) { layer_->setFontSize(fontSizeAt(position)); });
    controls.addSlider("Alpha: ", SLIDER_START, [this](double position) { layer_->setTextAlpha(position); });

    controls.startRow();
    const Choices fonts{.title = "Font Type",
                        .prefix = "Font: ",
                        .options = Fonts::ALL,
                        .selectedIndex = static_cast<int>(Fonts::ALL.indexOf(Fonts::BOLD))};
    // The index counts into the same list that supplied the options, so both must keep one order.
    fontButton_ = controls.addChooser(fonts, [this](int index) { layer_->setFontFamily(Fonts::ALL[index]); });
    fontButton_->setLabel("Font Type: " + Fonts::BOLD);
    controls.addColorButton([this](Argb color) { layer_->setFontColor(rgbOf(color)); });
}

void TextLayerEditor::transitionIn() {
    LayerEditor::transitionIn();
    // The handles stay on the picture, above the controls, however long the text.
    layer_->setLowestEdge(currentBitmap().boundsIn(imageView().layerView()).height());
}

void TextLayerEditor::updateControlsLayout() {
    LayerEditor::updateControlsLayout();
    const double gap = padding();
    const double half = std::trunc((viewWidth() - 6 * gap) / 2);
    // With a width of 460 and a padding of 10, half is 200: the first row starts at 10 and 240,
    // the second at 0 and 210.
    controlsLayer().setSpans({{gap, half}, {half + 4 * gap, half}, {0, half}, {half + gap, half}});

    const QSizeF menu = (viewRect().size() * MAX_MENU_SHARE).boundedTo(MAX_MENU_SIZE);
    fontButton_->setDialogSize(menu.width(), menu.height());
}

LayerEditor::Placement TextLayerEditor::startingPlace(QSizeF picture) const {
    const QSizeF size = BOX_SIZE * DeviceUtils::fontSize();
    // At a font size of 16 the box is 320 by 48, so on a picture of 400 by 300 it starts at (40,
    // 60).
    return {{(picture.width() - size.width()) / 2, picture.height() * BOX_TOP}, size};
}

}
