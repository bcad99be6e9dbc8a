/*
 * Builds and lays out the bottom bar, and keeps one current category that decides which tab is
 * marked. A tap goes through `setMenuType`, which marks the tab and then emits `changed`; code
 * that sets the category from outside uses `setCurrentType`, which marks it silently. Disabling
 * the tools also clears the category.
 */
#include "app/menus/EditMenu.h"

#include "app/menus/EditMenuTypes.h"
#include "assets/Bitmaps.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {
namespace {

constexpr int DIVIDER_HEIGHT = 2;
// The tabs, the open button and the save button.
constexpr int COLUMNS = EditMenuTypes::ALL.size() + 2;
constexpr double DISABLED_OPACITY = 0.2;
// A tab's face starts this far below the top of the bar, and its label is lowered to match.
constexpr int FACE_DROP = 8;
constexpr int LABEL_DROP = 5;

// The empty label and hidden background leave just the themed icon showing.
Ref<LabelButton> addIconButton(Container& bar, const QString& name, const assets::Picture& picture) {
    const auto icon = make<BitmapNode>(picture.load());
    ColorTheme::colorSprite(*icon);
    const auto button = bar.add<LabelButton>(QString(), icon);
    button->setName(name);
    button->bg().setVisible(false);
    return button;
}

}

void EditMenu::build() {
    bg_ = add<BitmapNode>(SharedBitmaps::bgColor());
    buttonContainer_ = add<Container>();
    topDivider_ = add<BitmapNode>(SharedBitmaps::accentColor());
    saveButton_ = addIconButton(*this, "saveButton", assets::Bitmaps::saveButtonIcon);
    imageButton_ = addIconButton(*this, "imageButton", assets::Bitmaps::loadPhotoIcon);
    imageButton_->setShowDivider(true);
    imageButton_->clicked.connect(*this, [this] { openImageClicked.emit(); });

    for (const char* type : EditMenuTypes::ALL) {
        const auto tab = buttonContainer_->add<LabelButton>(type);
        tab->setBold(true);
        tab->setShowDivider(true);
        // Tapping the selected tab clears the selection: with "Filters" current, a second tap on
        // it emits an empty text.
        tab->clicked.connect(*this, [this, type] { setMenuType(type == currentType_ ? QString() : type); });
        buttonList_.push_back(tab);
    }
    // Must follow the creation of the save button and the tabs, since it dims them and, by
    // deselecting, walks the list of tabs.
    setToolsEnabled(false);
    AccentColors::changed().connect(*this, &EditMenu::markCurrentTab);
}

void EditMenu::setMenuType(const QString& type) {
    setCurrentType(type);
    // Emitted after the tabs are marked, so listeners find `currentType` already up to date.
    changed.emit({currentType_});
}

void EditMenu::setCurrentType(const QString& type) {
    currentType_ = type;
    markCurrentTab();
}

// The theme's text colour is lost on some accents: black on red, near-white on aqua.
void EditMenu::markCurrentTab() {
    for (const Ref<LabelButton>& tab : buttonList_) {
        // Tabs are matched by their label, so a label has to stay equal to its category's text.
        tab->setSelected(tab->label() == currentType_);
        ColorTheme::colorTextfield(
            tab->labelText(), tab->isSelected() ? std::optional(AccentColors::inkColor()) : std::nullopt);
    }
}

void EditMenu::setToolsEnabled(bool areEnabled) {
    // The open button is left out, so a picture can still be opened while the tools are off.
    for (Node* tool : std::array<Node*, 2>{buttonContainer_.get(), saveButton_.get()}) {
        tool->setPointerEnabled(areEnabled);
        tool->setAlpha(areEnabled ? 1 : DISABLED_OPACITY);
    }
    if (!areEnabled)
        deselectButton();
}

void EditMenu::updateLayout() {
    // Whole-pixel columns: a width of 320 over six columns gives 53 each.
    const double column = std::trunc(viewWidth() / COLUMNS);
    const double belowDivider = viewHeight() - DIVIDER_HEIGHT;
    topDivider_->setGeometry(0, 0, viewWidth(), DIVIDER_HEIGHT);
    bg_->setGeometry(0, DIVIDER_HEIGHT, viewWidth(), belowDivider);
    imageButton_->setGeometry(0, DIVIDER_HEIGHT, column, belowDivider);
    saveButton_->setGeometry(viewWidth() - column, DIVIDER_HEIGHT, column, belowDivider);

    double x = 0;
    for (const Ref<LabelButton>& tab : buttonList_) {
        tab->setFontSize(DeviceUtils::smallestFontSize());
        tab->setGeometry(x, 0, column, viewHeight());
        // The drop is added to the position the label has after `setGeometry`, so the order of
        // these calls matters.
        tab->labelText().setY(tab->labelText().y() + LABEL_DROP);
        tab->bg().setGeometry(0, FACE_DROP, column, viewHeight() - FACE_DROP);
        x += column;
    }
    // Here `x` is the total width of the tabs. Four tabs of 53 take 212, so in a bar of 320 the
    // row starts at 54, which shares out the pixels lost to truncation.
    buttonContainer_->setX(std::floor((viewWidth() - x) / 2));
}

}
