/*
 * Builds the top bar, lays it out and turns presses on its parts into signals. `build` creates the
 * children from back to front, so the order of its calls decides what covers what. The setters for
 * undo, redo, compare and close change dimming and touch, while two separate flags feed
 * `updateVisibility`. `updateLayout` sizes the close button first, then derives the compare button
 * and the logo's touch area from what is already placed. A change of theme runs the compare step
 * by itself.
 */
#include "app/menus/TopMenu.h"

#include "app/components/LogoView.h"
#include "app/components/buttons/TileButton.h"
#include "app/views/settings/SettingsDropDown.h"
#include "assets/Bitmaps.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/view/Placement.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Turns.h"

namespace brimlux::app {
namespace {

constexpr int DIVIDER_HEIGHT = 2;
// Of the bar's height.
constexpr double ICON_SHARE = 0.75;
// The logo sits this far below the middle of the bar, in pixels.
constexpr double LOGO_DROP = 5;
// In sides of the button itself.
constexpr double CLOSE_INSET = 1.25;
constexpr double COMPARE_MARGIN = 0.1;
// In heights of the other icons.
constexpr double COMPARE_SIDE = 1.35;
// In widths of the logo and heights of the bar.
constexpr QSizeF LOGO_REACH{1.5, 1.25};
constexpr double DISABLED_ARROW_ALPHA = 0.4;
constexpr double DISABLED_ICON_ALPHA = 0.2;

// Enabling restores full opacity, so a button's alpha should not be used for anything else.
void setEnabled(Node& button, bool isEnabled, double disabledAlpha) {
    button.setPointerEnabled(isEnabled);
    button.setAlpha(isEnabled ? 1 : disabledAlpha);
}

Ref<LabelButton> makeArrowButton(const QString& name, Ref<Bitmap> arrow) {
    const auto button = make<TileButton>(QString(), make<BitmapNode>(std::move(arrow)));
    button->setName(name);
    button->bg().setVisible(false);
    return button;
}

}

void TopMenu::build() {
    SizableView::build();
    // The compare button and the drop-down are added before the background, so the bar covers
    // whatever part of them lies behind it.
    compareButton_ = add<BitmapNode>();
    compareButton_->setName("compareButton");
    compareButton_->on(PointerEvent::PRESS, *this, &TopMenu::onComparePressed);
    // The two themes use different bitmaps, so a switch has to load the drawing again even though
    // no size has changed.
    ColorTheme::whiteModeChanged().connect(*this, &TopMenu::layOutCompareButton);

    dropDown_ = add<SettingsDropDown>();
    bg_ = add<BitmapNode>(SharedBitmaps::bgColor());
    logoView_ = add<LogoView>();
    divider_ = add<BitmapNode>(SharedBitmaps::accentColor());

    closeButton_ = add<BitmapNode>(assets::Bitmaps::closeAppButton.load());
    closeButton_->setName("closeButton");
    closeButton_->on(PointerEvent::CLICK, *this, [this] { closeClicked.emit(); });

    const Ref<Bitmap> undoArrow = assets::Bitmaps::undoIcon.load();
    // `mirror` works in place; without the clone the undo arrow would be flipped too.
    const Ref<Bitmap> redoArrow = undoArrow->clone();
    mirror(*redoArrow, Qt::Horizontal);
    addChild(undoButton_ = makeArrowButton("undoButton", undoArrow));
    addChild(redoButton_ = makeArrowButton("redoButton", redoArrow));

    // The veil goes above the buttons but below the logo area, which is added next, so the logo
    // can still be pressed to close the settings.
    addChild(dropDown_->veil());
    logoArea_ = add<BitmapNode>(SharedBitmaps::clear());
    logoArea_->setName("logo");
    logoArea_->on(PointerEvent::PRESS, *this,
                  [this] { dropDown_->toggle(face(), viewHeight(), placedBounds(*logoView_)); });

    // These calls need the four buttons to exist, so they end the build.
    setUndoEnabled(false);
    setRedoEnabled(false);
    setCompareEnabled(false);
    setCloseEnabled(false);
}

Node& TopMenu::compareButton() const {
    return *compareButton_;
}

Node& TopMenu::logo() const {
    return logoView_->words();
}

void TopMenu::setVersion(const QString& versionNumber) {
    logoView_->setVersion(versionNumber);
}

void TopMenu::setUndoEnabled(bool isEnabled) {
    setEnabled(*undoButton_, isEnabled, DISABLED_ARROW_ALPHA);
}

void TopMenu::setRedoEnabled(bool isEnabled) {
    setEnabled(*redoButton_, isEnabled, DISABLED_ARROW_ALPHA);
}

void TopMenu::setCompareEnabled(bool isEnabled) {
    setEnabled(*compareButton_, isEnabled, DISABLED_ICON_ALPHA);
}

void TopMenu::setCloseEnabled(bool isEnabled) {
    setEnabled(*closeButton_, isEnabled, DISABLED_ICON_ALPHA);
}

void TopMenu::setEditButtonsShown(bool areShown) {
    areEditButtonsShown_ = areShown;
    updateVisibility();
}

void TopMenu::setMakingWay(bool isMakingWay) {
    isMakingWay_ = isMakingWay;
    updateVisibility();
}

// The two flags are kept apart so that a menu closing does not bring the buttons back on a screen
// that hides them. Undo and redo ignore `isMakingWay_`.
void TopMenu::updateVisibility() {
    undoButton_->setVisible(areEditButtonsShown_);
    redoButton_->setVisible(areEditButtonsShown_);
    compareButton_->setVisible(areEditButtonsShown_ && !isMakingWay_);
    closeButton_->setVisible(areEditButtonsShown_ && !isMakingWay_);
}

void TopMenu::onComparePressed() {
    // The listener sits on the stage, so a release counts even after the finger has slid off the
    // button. It disconnects itself, or later releases elsewhere would emit `compareUp` again.
    awaitingRelease_ = Stage::current().on(PointerEvent::RELEASE, *this, [this] {
        awaitingRelease_.disconnect();
        compareUp.emit();
    });
    compareDown.emit();
}

void TopMenu::updateLayout() {
    const double side = viewHeight();
    const double iconHeight = std::floor(ICON_SHARE * side);
    bg_->setGeometry(0, 0, viewWidth(), side);
    divider_->setGeometry(0, face().bottom(), viewWidth(), DIVIDER_HEIGHT);

    undoButton_->icon()->scaleToHeight(iconHeight);
    redoButton_->icon()->scaleToHeight(iconHeight);
    undoButton_->setGeometry(0, 0, side, face().height());
    redoButton_->setGeometry(side, 0, side, face().height());

    logoView_->scaleToHeight(iconHeight);
    // The area keeps the bar's full height but starts 5 pixels down, which moves its centre down
    // by the same 5.
    centerIn(*logoView_, {0, LOGO_DROP, viewWidth(), side});

    closeButton_->scaleToHeight(iconHeight);
    // A quarter of the button's width stays free at the right: 80 wide on a bar of 400 puts it at
    // x = 300.
    closeButton_->setPosition(std::floor(viewWidth() - CLOSE_INSET * closeButton_->width()),
                              std::floor((side - iconHeight) / 2));
    // Both steps read the close button's new geometry, and the logo area also needs the logo and
    // the redo button in place.
    layOutCompareButton();
    layOutLogoArea();
    // The drop-down is handed the bar's measures by the press that toggles it, so it does not stay
    // open across a new layout.
    dropDown_->closeAtOnce();
}

QRectF TopMenu::face() const {
    // A bar 100 high has a face of 98, and the divider takes the last 2 pixels.
    return {0, 0, viewWidth(), viewHeight() - DIVIDER_HEIGHT};
}

// On a narrow bar the area stops short of the buttons.
void TopMenu::layOutLogoArea() {
    // Words 100 wide around x = 200 give a reach of 75, so the area runs from 125 to 275 unless a
    // button cuts it shorter. The width is held to at least 1 in case the buttons leave no room
    // between them.
    const QRectF words = logo().boundsIn(*this);
    const double reach = LOGO_REACH.width() * words.width() / 2;
    const double left = std::max(words.center().x() - reach, redoButton_->x() + redoButton_->width());
    const double right = std::min(words.center().x() + reach, closeButton_->x());
    logoArea_->setGeometry(left, 0, std::max(1.0, right - left), LOGO_REACH.height() * viewHeight());
}

// Each theme has its own drawing.
void TopMenu::layOutCompareButton() {
    // A close button 75 high gives a side of 101 and a margin of 10. The floor of 1 keeps the
    // requested size valid if the theme changes while the close button has no height yet.
    const int side = std::max(1, static_cast<int>(COMPARE_SIDE * closeButton_->height()));
    const double margin = std::floor(COMPARE_MARGIN * side);
    const assets::Picture drawing =
        ColorTheme::whiteMode() ? assets::Bitmaps::compareButtonWhite : assets::Bitmaps::compareButton;
    compareButton_->setBitmapData(drawing.load(side));
    compareButton_->setPosition(margin, viewHeight() + margin);
}

}
