/*
 * Lets the user choose a frame's background, as a colour or a pattern, and set its fade, size and
 * corner radius. It comes up in two stages: `build()` puts up the tabs and a waiting notice with
 * input shut off, then `init()` makes the pickers and sliders and opens it for use. Choices leave
 * through signals, and a colour and a pattern share one of them, since both are sent as bitmaps.
 * Until `init()` has run, `colorPicker_` is null, and the layout and tab code test it to know
 * whether the rest exists.
 */
#include "app/components/frames/FrameBgEditor.h"

#include "app/components/frames/ScrollingBitmapGrid.h"
#include "assets/Patterns.h"
#include "lib/components/Slider.h"
#include "lib/components/buttons/LabelButton.h"
#include "lib/components/pickers/ColorGrid.h"
#include "lib/data/colors/ColorPickerColors.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/display/AnimatedDiv.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"
#include "platform/core/Trace.h"
#include "platform/display/NodeTween.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

constexpr double BG_ALPHA = 0.85;
constexpr double LOADING_FONT_SCALE = 0.7;
// In finger units.
constexpr double TAB_HEIGHT = 0.5;
constexpr double MARGIN = 0.15;
// In divider widths.
constexpr int TAB_GAP = 4;
constexpr int SELECTED_UNDERLINE = 7;

/// The stretch at each end of the fade slider over which its wash builds up.
constexpr double FADE_REACH = 0.35;
constexpr double MAX_FADE = 0.95;

// Positive levels are white, negative ones black. The start gives 0.95 after clamping, 0.175 gives
// 0.5, everything from 0.35 to 0.65 gives 0, and 0.825 gives -0.5.
double fadeLevelAt(double position) {
    const double white = std::max(FADE_REACH - position, 0.0);
    const double black = std::max(position - (1 - FADE_REACH), 0.0);
    return std::clamp((white - black) / FADE_REACH, -MAX_FADE, MAX_FADE);
}

std::vector<Rgb> pickerColors(bool areGreysFirst) {
    using namespace ColorPickerColors;
    std::vector<Rgb> colors(COLORS.begin(), COLORS.end());
    colors.insert(areGreysFirst ? colors.begin() : colors.end(), GREYS.begin(), GREYS.end());
    return colors;
}

std::vector<Ref<Bitmap>> loadPatterns() {
    std::vector<Ref<Bitmap>> patterns;
    std::ranges::transform(assets::patternNames(), std::back_inserter(patterns), assets::pattern);
    return patterns;
}

}

void FrameBgEditor::build() {
    setPointerChildren(false);
    bg_ = add<BitmapNode>(SharedBitmaps::bgColor());
    bg_->setAlpha(BG_ALPHA);
    divider_ = add<BitmapNode>(SharedBitmaps::backgroundAccent());
    tabs_ = {addTab(Tab::Colors, "Colors"), addTab(Tab::Patterns, "Patterns")};
    layer_ = add<Container>();

    const auto notice =
        TextFields::getRegular(LOADING_FONT_SCALE * DeviceUtils::fontSize(), WHITE, TextAlign::Center);
    notice->setText("Loading Swatches, please wait...");
    ColorTheme::colorTextfield(*notice);
    addChild(notice);
    loadingText_ = notice;
}

FrameBgEditor::TabHeader FrameBgEditor::addTab(Tab tab, const QString& label) {
    const auto button = add<LabelButton>(label);
    button->bg().setBitmapData(SharedBitmaps::clear());
    button->clicked.connect(*this, [this, tab] { setCurrentTab(tab); });
    return {tab, button, add<AnimatedDiv>(SharedBitmaps::accentColor(), DeviceUtils::divSize(), true)};
}

// The pickers and sliders must all exist before the last two calls, which show, hide and place
// them on the strength of `colorPicker_` alone.
void FrameBgEditor::init() {
    createPickers();
    createSliders();
    setPointerChildren(true);
    loadingText_->setVisible(false);
    setCurrentTab(Tab::Colors);
    updateLayout();
}

void FrameBgEditor::createPickers() {
    colorPicker_ = layer_->add<ColorGrid>(pickerColors(false));
    colorPicker_->colorChanged.connect(*this, &FrameBgEditor::onColorChosen);
    colorPicker_->setAlpha(0);
    tween(*colorPicker_, {.alpha = 1}, {TweenConstants::SHORT});

    bgPicker_ = layer_->add<ScrollingBitmapGrid>(loadPatterns());
    bgPicker_->bitmapChanged.connect(*this, &FrameBgEditor::onPatternChosen);
}

void FrameBgEditor::createSliders() {
    // Starts in the flat middle of the slider, where the fade level is 0.
    bgFadeSlider_ = layer_->add<Slider>(0.5, "Fade to White", "Fade to Black");
    bgFadeSlider_->changed.connect(*this, [this] { onFadeMoved(bgFadeSlider_->position()); });

    const auto addSlider = [this](const QString& label, double& value, Signal<double>& announcement) {
        auto slider = layer_->add<Slider>(value, label);
        // `value` and `announcement` are references to members, so the handler, which outlives
        // this call, still reaches the members themselves. The new value is stored before it is
        // announced, so a listener finds both in agreement.
        slider->changed.connect(*this, [&value, &announcement](const ChangeEvent<double>& event) {
            value = event.newValue;
            TRACE << value;
            announcement.emit(value);
        });
        return slider;
    };
    paddingSlider_ = addSlider("Size", padding_, paddingChanged);
    cornerRadiusSlider_ = addSlider("Corner Radius", cornerRadius_, cornerRadiusChanged);
}

void FrameBgEditor::setCurrentTab(Tab tab) {
    currentTab_ = tab;
    // One test covers both pickers, as `createPickers()` makes them together. Before that, just
    // the headers change.
    if (colorPicker_) {
        colorPicker_->setVisible(tab == Tab::Colors);
        bgPicker_->setVisible(tab == Tab::Patterns);
    }
    layOutTabs();
}

void FrameBgEditor::onColorChosen(std::optional<Rgb> color) {
    if (!color)
        return;
    TRACE << "SET COLOR";
    // At most one picker keeps a selection. Should clearing this one announce an empty choice, the
    // null check in `onPatternChosen()` drops it, so the two handlers cannot set each other off.
    bgPicker_->setSelectedBitmap(nullptr);
    // A plain colour becomes a tiny opaque bitmap, so listeners handle it just as they do a
    // pattern.
    bgChanged.emit(Bitmap::create({2, 2}, Alpha::Opaque, opaque(*color)));
}

void FrameBgEditor::onPatternChosen(const Ref<Bitmap>& pattern) {
    if (!pattern)
        return;
    TRACE << "SET PATTERN";
    colorPicker_->setSelectedColor(std::nullopt);
    bgChanged.emit(pattern);
}

void FrameBgEditor::onFadeMoved(double position) {
    const double level = fadeLevelAt(position);
    // Movement within the flat middle, or near an end where the level is clamped, leaves the level
    // unchanged and sends nothing.
    if (std::exchange(fadeLevel_, level) != level)
        fadeLevelChanged.emit(level);
}

void FrameBgEditor::updateLayout() {
    if (!isSizeSet())
        return;
    bg_->setGeometry(0, 0, viewWidth(), viewHeight());
    divider_->setWidth(viewWidth());
    loadingText_->setGeometry(viewWidth() / 4, viewHeight() / 2, viewWidth() / 2, loadingText_->height());
    // Has to run before the layer is placed, because it gives the tab buttons the height that the
    // layer's position is taken from.
    layOutTabs();

    const double margin = std::round(MARGIN * DeviceUtils::hitSize());
    layer_->setPosition(margin, tabs_.front().button->viewHeight() + margin);
    if (colorPicker_)
        layOutChoices(margin);
}

void FrameBgEditor::layOutTabs() {
    const int div = DeviceUtils::divSize();
    // Halved for the two tabs, with one gap between them: a view 404 wide with dividers of 1 gives
    // tabs of 200, the second starting at 204.
    const double width = (viewWidth() - TAB_GAP * div) / 2;
    for (double left = 0; const auto& [tab, button, underline] : tabs_) {
        button->setGeometry(left, 0, width, TAB_HEIGHT * DeviceUtils::hitSize());
        underline->setGeometry(left, button->viewHeight(), width,
                               tab == currentTab_ ? SELECTED_UNDERLINE * div : div);
        left += width + TAB_GAP * div;
    }
}

void FrameBgEditor::layOutChoices(double margin) {
    const bool isLandscape = Stage::current().stageWidth() >= Stage::current().stageHeight();
    // The order of the colours depends on the orientation, so they are handed over again at each
    // layout: greys first in landscape, last in portrait. A square stage counts as landscape.
    colorPicker_->setColors(pickerColors(isLandscape));
    colorPicker_->setUseVerticalLayout(isLandscape);

    const double width = viewWidth() - 2 * margin;
    const double sliderHeight = paddingSlider_->height();
    // Relies on the layer's position having been set by `updateLayout()`. What is left below it,
    // less two rows of sliders, goes to the pickers, which share the same area as one shows at a
    // time.
    const double gridHeight = viewHeight() - layer_->y() - 2 * sliderHeight;
    colorPicker_->setSize(width, gridHeight);
    bgPicker_->setOverhang(margin);
    bgPicker_->setSize(width, gridHeight);

    const double slidersTop = gridHeight + margin / 2;
    // Size and corner radius split a row with a margin between: a width of 400 and a margin of 20
    // make 190 each, the second at 210. The fade slider takes the full row below.
    const double halfWidth = (width - margin) / 2;
    paddingSlider_->setGeometry(0, slidersTop, halfWidth, sliderHeight);
    cornerRadiusSlider_->setGeometry(halfWidth + margin, slidersTop, halfWidth, sliderHeight);
    bgFadeSlider_->setGeometry(0, slidersTop + sliderHeight, width, sliderHeight);
}

}
