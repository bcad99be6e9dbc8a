/*
 * Runs an edit on a borrowed picture view, from a live preview to an apply or a discard. The
 * preview is rendered from a reduced copy of the picture, and applyToSource() runs the same
 * render() on the full one. Changed controls mark the settings dirty, and a timer gathers such
 * changes into spaced renders. start() makes the editor live, and conclude() ends that phase and
 * reports the outcome. The loan of the view outlasts the decision, until close() returns it.
 */
#include "app/editors/AbstractEditor.h"

#include "app/components/buttons/HideButton.h"
#include "app/components/buttons/UndoButton.h"
#include "app/editors/EditorPanel.h"
#include "app/editors/InstructionBanner.h"
#include "app/views/EditView.h"
#include "app/views/ImageView.h"
#include "app/views/MainViewBase.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Resample.h"

namespace brimlux::app {
namespace {

constexpr double PADDING_SHARE = 0.025;
// In finger units.
constexpr QSizeF UNDO_BUTTON_SIZE(1.5, 0.5);

}

// The source is a clone, so it stays as it was whatever happens to the view's bitmap. The small
// copy is the source itself until init() makes a reduced one.
AbstractEditor::AbstractEditor(EditView& editView)
    : editView_(editView), loan_(std::in_place, editView.imageView()),
      sourceData_(editView.imageView().currentBitmap()->clone()), sourceDataSmall_(sourceData_) {}

void AbstractEditor::build() {
    setPointerEnabled(false);
    // The view gets a clone of its own, because applyChanges() writes into the bitmap on show.
    imageView().setCurrentBitmap(sourceData_->clone(), false);

    panel_ = add<EditorPanel>();
    panel_->applyClicked.connect(*this, &AbstractEditor::applyEdits);
    panel_->discardClicked.connect(*this, &AbstractEditor::discardEdits);
    controlsLayer().changed.connect(*this, &AbstractEditor::markDirty);

    undoButton_ = make<UndoButton>();
    undoButton_->on(PointerEvent::CLICK, *this, &AbstractEditor::onUndoClicked);
    instructions_ = make<InstructionBanner>();
    createChildren();
    hideButton_ = make<HideButton>();
}

// Keeps a pointer to the settings, which must therefore outlive its use: transitionIn() restores
// from them and applyEdits() saves to them.
void AbstractEditor::ApplySettings(SettingsData& settings) {
    settings_ = &settings;
    RestoreState(settings);
}

void AbstractEditor::updateLayout() {
    controlsLayer().sizeDialogs(viewHeight());
    updateControlsLayout();
    panel_->setSize(viewWidth(), viewHeight());
    instructions_->setScreenWidth(viewWidth());
    padding_ = static_cast<int>(viewWidth() * PADDING_SHARE);
}

void AbstractEditor::updateControlsLayout() {
    controlsLayer().layOutRows(viewWidth());
}

void AbstractEditor::transitionIn() {
    panel_->transitionIn();
    instructions_->play();
    if (settings_)
        RestoreState(*settings_);
}

// The stage's height counts, as the picture view is lifted to the top of the stage during an edit.
void AbstractEditor::scaleImageView(bool skipTween) {
    imageView().scaleView(viewWidth(), Stage::current().stageHeight() - panel_->panelHeight(), skipTween);
}

// Changes marked before this point have set no timer, so they are rendered here, once init() has
// made the reduced picture. Input is let in last.
void AbstractEditor::start() {
    init();
    phase_ = Phase::Live;
    renderPending();
    setPointerEnabled(true);
}

void AbstractEditor::init() {
    const QSizeF full = sourceData_->size();
    // The larger ratio makes the reduced picture cover the view, and it is not enlarged. With a
    // downscale of 1, a picture of 2000 x 1500 in a view of 1000 x 600 has ratios of 0.5 and 0.4
    // and becomes 1000 x 750.
    const double cover = std::max(viewWidth() / full.width(), viewHeight() / full.height());
    const QSizeF reduced = full * std::min(cover, 1.0) * editingDownscale_;
    // Keeps a side that should be whole, such as 768 x 0.625, from falling a rounding error short of it.
    const auto whole = [](double side) { return std::max(1, static_cast<int>(side + 1e-6)); };
    sourceDataSmall_ = resized(*sourceData_, {whole(reduced.width()), whole(reduced.height())});
    setCurrentBitmapData(sourceDataSmall_->clone());
}

// Sets at most one timer. If the next render is due in 70 ms it waits that long, and if the time
// has passed it waits zero; changes made meanwhile are taken in by that same render.
void AbstractEditor::markDirty() {
    settingsDirty_ = true;
    if (phase_ == Phase::Live && !processTimer_.isConnected())
        processTimer_ =
            after(std::max(nextRenderTime_ - now(), Duration{}), *this, &AbstractEditor::renderPending);
}

void AbstractEditor::renderPending() {
    // Frees the timer, also when called directly, so that a waiting render does not run a second
    // time. The flag falls before the work starts, so a change made during the render counts for
    // the next.
    processTimer_.disconnect();
    if (!std::exchange(settingsDirty_, false))
        return;
    const Duration began = now();
    // Counted from the start of the render: one that takes longer than the interval adds no
    // further wait.
    nextRenderTime_ = began + processInterval_;
    applyChanges();
    TRACE << "Filter applied: " << qRound((now() - began).count()) << "ms";
}

// The shown bitmap takes the new pixels, so the picture keeps its zoom and its place.
void AbstractEditor::applyChanges() {
    // Each render starts from the untouched small copy, so effects do not pile up from one to the
    // next.
    const Ref<Bitmap> preview = sourceDataSmall_->clone();
    render(*preview, *sourceDataSmall_);
    currentBitmapData()->assign(*preview);
}

// render() gets full-size bitmaps here, so whatever it measures in pixels has to fit both sizes.
Ref<Bitmap> AbstractEditor::applyToSource() {
    Ref<Bitmap> result = sourceData_->clone();
    render(*result, *sourceData_);
    return result;
}

void AbstractEditor::applyEdits() {
    if (phase_ != Phase::Live)
        return;
    // Takes in the last change, whose timer conclude() would cancel. The settings are saved on
    // this path alone, so a discard leaves them as they were.
    renderPending();
    conclude(EditorEvent::APPLY);
    if (settings_)
        SaveState(*settings_);
}

// Unlike an apply, a discard also works before start(). After a decision it does nothing.
void AbstractEditor::discardEdits() {
    if (phase_ != Phase::Decided)
        conclude(EditorEvent::DISCARD);
}

// The phase changes before the event goes out, so a listener that calls back in cannot bring about
// a second outcome.
void AbstractEditor::conclude(EditorEvent::Type outcome) {
    phase_ = Phase::Decided;
    setPointerEnabled(false);
    processTimer_.disconnect();
    loan_->disconnect();
    dispatch(EditorEvent{outcome});
}

// The editor stays on the stage until its panel has slid out, then removes itself.
void AbstractEditor::transitionOut() {
    instructions_->removeFromParent();
    undoButton_->removeFromParent();
    panel_->slideOut().onComplete(*this, &Node::removeFromParent);
}

// Returns the picture view and clears the editor except for the panel, which may still be sliding
// out. The loop runs over a copy of the list, as removing a child changes the original.
void AbstractEditor::close() {
    loan_.reset();
    for (const auto snapshot = children(); const Ref<Node>& child : snapshot) {
        if (child != panel_)
            removeChild(*child);
    }
}

ImageView& AbstractEditor::imageView() const {
    return editView_.imageView();
}

EditorControls& AbstractEditor::controlsLayer() const {
    return panel_->controlsLayer();
}

void AbstractEditor::setControlsVisible(bool areVisible) {
    panel_->setControlsVisible(areVisible);
}

void AbstractEditor::setInstructions(const QString& text) {
    instructions_->setText(text);
    addOverlay(instructions_, MainViewBase::instance());
}

const Ref<Bitmap>& AbstractEditor::currentBitmapData() const {
    return imageView().currentBitmap();
}

void AbstractEditor::setCurrentBitmapData(Ref<Bitmap> picture, bool size) {
    // After close() the view is no longer on loan, and a late picture is dropped.
    if (loan_)
        imageView().setCurrentBitmap(std::move(picture), size);
}

BitmapNode& AbstractEditor::currentBitmap() const {
    return imageView().bitmap();
}

QRectF AbstractEditor::pictureRect() const {
    return currentBitmap().boundsIn(*this);
}

// Qt applies the factors from left to right: from the node to the stage, from there to the shown
// bitmap, then to the pixels of the given picture. If 1000 pixels are shown and the picture has
// 2000, the last step doubles, so a mark lands on the same spot in both.
QTransform AbstractEditor::transformOnto(const Bitmap& picture, const Node& node) const {
    const QSizeF shown = currentBitmapData()->size();
    return node.stageTransform() * currentBitmap().stageTransform().inverted() *
           QTransform::fromScale(picture.width() / shown.width(), picture.height() / shown.height());
}

void AbstractEditor::addOverlay(Ref<Node> overlay) {
    overlay->removeFromParent();
    // Taking the panel's index puts the overlay directly beneath the panel, whose controls stay on
    // top.
    if (loan_)
        addChildAt(std::move(overlay), childIndex(*panel_));
}

void AbstractEditor::addOverlay(Ref<Node> overlay, Container& parent) {
    if (!loan_)
        return;
    parent.addChild(overlay);
    // This overlay is no child of the editor, so the loop in close() would miss it; the loan keeps
    // track of it instead.
    loan_->enter(std::move(overlay));
}

// After the decision the loan's connections have already been cut, so a late one is cut right
// here.
void AbstractEditor::whileEditing(Connection connection) {
    if (phase_ == Phase::Decided)
        connection.disconnect();
    else
        loan_->enter(std::move(connection));
}

void AbstractEditor::showUndo() {
    if (phase_ != Phase::Live)
        return;
    const QSizeF size = UNDO_BUTTON_SIZE * DeviceUtils::hitSize();
    addChild(undoButton_);
    undoButton_->setSize(size.width(), size.height());
    // Stands one padding above the panel: a view 600 high, a panel of 100, a button of 20 and a
    // padding of 10 give y = 470.
    undoButton_->setPosition(DeviceUtils::padding(), viewHeight() - panel_->panelHeight() -
                                                         undoButton_->viewHeight() - DeviceUtils::padding());
    undoButton_->show();
    dispatch(EditorEvent{EditorEvent::UNDO});
}

void AbstractEditor::onUndoClicked() {
    if (historyStates_.empty())
        return;
    // The newest state is moved out before its emptied slot is popped. The button goes when the
    // last state has been used.
    setCurrentBitmapData(std::move(historyStates_.back()), false);
    historyStates_.pop_back();
    if (historyStates_.empty())
        undoButton_->hide();
}

}
