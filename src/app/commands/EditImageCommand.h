#pragma once

#include "app/commands/events/StartEditEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

class AbstractEditor;
class MainModel;
class MainView;

/// Carries one edit from the tap on its tool to the applied or discarded picture. A request is ignored while
/// another edit runs or no picture is open.
class EditImageCommand final : public Command<StartEditEvent> {
public:
    EditImageCommand(Context& context, StartEditEvent request);

    void execute() override;

private:
    void initEditor();
    void enableEditor();
    void onEditorApply();
    /// Does nothing unless a result is due.
    void applyToSource();
    void onEditorDiscard();
    void onStageResized();
    void onSourceChanged();
    void endEdit();
    void offerTips();

    MainModel& model_;
    MainView& mainView_;
    Ref<AbstractEditor> editor_;
    ScopedConnection pendingStart_;
    /// From "Apply" until the result is taken.
    bool isResultDue_ = false;
};

}
