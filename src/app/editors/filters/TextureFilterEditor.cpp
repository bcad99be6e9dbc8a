/*
 * Blends a chosen texture into the target with a chosen mode and strength. The controls themselves
 * hold these settings: render reads the option, the index and the position from them, so
 * createChildren has to have run first.
 */
#include "app/editors/filters/TextureFilterEditor.h"

#include "lib/image/TextureFilters.h"

namespace brimlux::app {
namespace {

constexpr double DEFAULT_STRENGTH = 0.75;
constexpr double SLIDER_MARGIN = 20;

constexpr QLatin1String TEXTURES[]{TextureFilters::AGED_PAPER,   TextureFilters::CREASED_PAPER,
                                   TextureFilters::COFFEE_STAIN, TextureFilters::INK_ROLLER,
                                   TextureFilters::DIRT,         TextureFilters::SLUDGE,
                                   TextureFilters::PAINT};

struct Blending {
    const char* name;
    BlendMode mode;
};

// The chooser's selected index is used on this table in render, so blendingNames has to list the
// names in the same order.
constexpr Blending BLENDINGS[]{{"multiply", BlendMode::Multiply},
                               {"overlay", BlendMode::Overlay},
                               {"add", BlendMode::Add},
                               {"subtract", BlendMode::Subtract},
                               {"screen", BlendMode::Screen}};

QStringList blendingNames() {
    QStringList names;
    std::ranges::transform(BLENDINGS, std::back_inserter(names), &Blending::name);
    return names;
}

}

void TextureFilterEditor::createChildren() {
    setProcessInterval(100ms);
    EditorControls& controls = controlsLayer();
    // Choosing a texture puts the strength back to its default. The callback uses strength_, which
    // is assigned further down, so it must not run before createChildren is through.
    textureButton_ = controls.addChooser(
        {.title = "Texture", .options = QStringList(std::begin(TEXTURES), std::end(TEXTURES))},
        [this](int) { strength_->setPosition(DEFAULT_STRENGTH); });
    blendModeButton_ =
        controls.addChooser({.title = "Blend Modes", .prefix = "Blending: ", .options = blendingNames()});
    controls.startRow();
    strength_ = controls.addSlider("Strength", DEFAULT_STRENGTH);
    markDirty();
}

void TextureFilterEditor::updateControlsLayout() {
    AbstractEditor::updateControlsLayout();
    const double half = viewWidth() / 2;
    // One span for each control, in the order of adding. At a width of 400 the choosers take 0 to
    // 200 and 200 to 400, and the slider runs from 20 to 380 in the row below.
    controlsLayer().setSpans({{0, half}, {half, half}, {SLIDER_MARGIN, viewWidth() - 2 * SLIDER_MARGIN}});
}

void TextureFilterEditor::render(Bitmap& target, const Bitmap& /*source*/) {
    const QString& texture = textureButton_->selectedOption();
    // A cup leaves a round ring, whatever the shape of the picture.
    const bool keepsShape = texture == TextureFilters::COFFEE_STAIN;
    TextureFilters::apply(texture, target, strength_->position(),
                          BLENDINGS[blendModeButton_->selectedIndex()].mode, keepsShape);
}

}
