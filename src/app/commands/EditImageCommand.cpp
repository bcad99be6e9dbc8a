/*
 * Runs one edit, from opening an editor to restoring the normal screen. The command detains
 * itself, because timers, signals and editor events call back into it long after execute has
 * returned. Applying, discarding, a resize or a change of source can end the edit, and these paths
 * meet in endEdit, which releases the command. isResultDue_ is set between the tap on apply and
 * the making of the result, and decides whether an interruption finishes the work or drops it.
 */
#include "app/commands/EditImageCommand.h"

#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/commands/DelayedTip.h"
#include "app/commands/events/SettingsEvent.h"
#include "app/editors/AbstractEditor.h"
#include "app/editors/EditorFactory.h"
#include "app/events/EditorEvent.h"
#include "app/events/ModelEvent.h"
#include "app/menus/EditMenu.h"
#include "app/menus/TopMenu.h"
#include "app/views/EditView.h"
#include "app/views/ImageView.h"
#include "lib/data/TweenConstants.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

// The preview is made once the slides are over, so that it cannot make them stutter.
constexpr Duration START_DELAY = TweenConstants::NORMAL + 100ms;
// Time for the spinner to come up before the full-size work begins.
constexpr Duration RESULT_DELAY = 100ms;
constexpr Duration END_DELAY_AFTER_RESULT = 500ms;
constexpr Duration END_DELAY_AFTER_DISCARD = TweenConstants::SHORT;

constexpr Duration ZOOM_TIP_DELAY = 1200ms;
constexpr int EDITS_BEFORE_ZOOM_TIP = 2;
// Compared with the number of ended edits, discarded ones included.
constexpr int EDITS_BEFORE_SAVE_TIP = 2;
constexpr int EDITS_BEFORE_COMPARE_TIP = 4;

constexpr int BEFORE_LAYOUT = 1;

}

EditImageCommand::EditImageCommand(Context& context, StartEditEvent request)
    : Command(context, std::move(request)), model_(get<MainModel>()), mainView_(get<MainView>()) {}

void EditImageCommand::execute() {
    // One edit at a time: the model names the current editor until endEdit clears it. Up to detain
    // nothing has been changed, so these returns need no clean-up.
    if (model_.currentEditor() || !model_.sourceData())
        return;
    editor_ = createEditor(mainView_.editView(), event());
    if (!editor_)
        return;

    detain();
    mainView_.setFullScreen(true);
    MainView::click();
    mainView_.editView().setFullscreen(true);
    initEditor();

    Stage::current().resized.connect(*this, &EditImageCommand::onStageResized, BEFORE_LAYOUT);
    // Closing the app during the wait after a tap on apply makes the result at once; with no
    // result due, the call does nothing.
    Stage::current().closing.connect(*this, &EditImageCommand::applyToSource);
    bus().on(ModelEvent::SOURCE_CHANGED, *this, &EditImageCommand::onSourceChanged);
    // Kept so that a discard during the slides can cancel the start.
    pendingStart_ = after(START_DELAY, *this, &EditImageCommand::enableEditor);
}

void EditImageCommand::initEditor() {
    EditView& editView = mainView_.editView();
    model_.setPreviewEnabled(false);
    model_.setCurrentEditor(editor_);

    editor_->ApplySettings(model_.settings());
    editor_->setSize(editView.viewWidth(), editView.viewHeight());
    editor_->transitionIn();
    editor_->scaleImageView();
    editor_->on(EditorEvent::APPLY, *this, &EditImageCommand::onEditorApply);
    editor_->on(EditorEvent::DISCARD, *this, &EditImageCommand::onEditorDiscard);
    editor_->on(EditorEvent::UNDO, *this, [this] { ++model_.settings().numUndo; });
    editView.addChild(editor_);
}

void EditImageCommand::enableEditor() {
    editor_->start();
    if (const Ref<Node> target = editor_->tipTarget())
        dispatch(ShowTipEvent{ShowTipEvent::MEME, target});
    // The count rises when an edit ends, so a value of 2 means that the third edit of this run is
    // starting.
    if (model_.applyCount() == EDITS_BEFORE_ZOOM_TIP)
        showTipAfter(ZOOM_TIP_DELAY, context(), ShowTipEvent::PINCH_TO_ZOOM,
                     mainView_.editView().imageView().container());
}

void EditImageCommand::onEditorApply() {
    MainView::click();
    editor_->transitionOut();
    mainView_.setLoading(true);
    dispatch(SettingsEvent{SettingsEvent::SAVE});
    isResultDue_ = true;
    // The wait can be cut short by a resize or by closing; the timer then finds isResultDue_
    // cleared and does nothing.
    after(RESULT_DELAY, *this, &EditImageCommand::applyToSource);
}

void EditImageCommand::applyToSource() {
    // Clearing the flag while testing it lets only the first of the timer, the resize and the
    // closing signal make the result.
    if (!std::exchange(isResultDue_, false))
        return;
    const Ref<Bitmap> result = editor_->applyToSource();
    // The editor is closed before setSourceData, whose SOURCE_CHANGED event comes back to
    // onSourceChanged while this command is still connected.
    editor_->close();

    model_.setSourceData(result);
    // The history gets the model's own copy, not the result, because setSourceData may have shrunk
    // or converted it. The scratch file is written from that same copy.
    model_.addHistory(model_.sourceData());
    model_.updateScratchFile();

    if (event().type() == StartEditEvent::BORDER || event().type() == StartEditEvent::FILTER)
        mainView_.editView().closeEditMenu();
    after(END_DELAY_AFTER_RESULT, *this, &EditImageCommand::endEdit);
}

void EditImageCommand::onEditorDiscard() {
    pendingStart_.disconnect();
    MainView::click();
    editor_->transitionOut();
    editor_->close();
    // The view may still show the editor's preview, so the unchanged picture of the model is put
    // back.
    mainView_.editView().imageView().setCurrentBitmap(model_.sourceData());
    after(END_DELAY_AFTER_DISCARD, *this, &EditImageCommand::endEdit);
}

// A result is measured against the picture as it is shown, so it cannot wait until after the new layout.
void EditImageCommand::onStageResized() {
    if (isResultDue_)
        applyToSource();
    else
        editor_->discardEdits();
}

// Undo can be tapped while the top bar slides away, and a picker can answer late. An edit of the picture
// that has just gone must not overwrite the one that came.
void EditImageCommand::onSourceChanged() {
    // An apply that is still waiting is dropped: with the flag cleared, its timer does nothing,
    // and the new picture stays as it is.
    if (std::exchange(isResultDue_, false)) {
        editor_->close();
        after(END_DELAY_AFTER_DISCARD, *this, &EditImageCommand::endEdit);
    } else {
        editor_->discardEdits();
    }
}

void EditImageCommand::endEdit() {
    mainView_.setLoading(false);
    mainView_.setFullScreen(false);
    mainView_.editView().setFullscreen(false);
    model_.setCurrentEditor(nullptr);
    model_.setPreviewEnabled(true);
    // Counted before offerTips, which includes the edit that has just ended.
    model_.setApplyCount(model_.applyCount() + 1);
    if (model_.settings().numOpenImage == 1)
        offerTips();
    // Comes last, as it ends the hold that detain put on this command.
    release();
}

void EditImageCommand::offerTips() {
    // The history index must be above 1 because discarded edits count too: after four edits with
    // three discarded, the index is 1 and no tip appears.
    if (model_.applyCount() == EDITS_BEFORE_COMPARE_TIP && model_.historyIndex() > 1)
        showTipAfter(TweenConstants::NORMAL, context(), ShowTipEvent::COMPARE,
                     mainView_.topMenu().compareButton());
    else if (model_.applyCount() == EDITS_BEFORE_SAVE_TIP)
        showTipAfter(TweenConstants::NORMAL, context(), ShowTipEvent::SAVE,
                     mainView_.editView().editMenu().saveButton());
}

}
