/*
 * Decides from the saved counts whether to ask for a rating, and if so shows a dialog that keeps
 * the command until it closes. Agreeing opens the store link and stores the consent, which stops
 * later prompts.
 */
#include "app/commands/prompts/PromptForReviewCommand.h"

#include "app/MainModel.h"
#include "app/commands/events/SettingsEvent.h"
#include "lib/data/Strings.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {
namespace {

constexpr int SAVES_BETWEEN_PROMPTS = 3;
constexpr int SAVES_TO_GIVE_UP = 10;
// Of the standard dialog's sides.
constexpr double DIALOG_SHARE = 0.75;

}

void PromptForReviewCommand::execute() {
    const SettingsData& settings = get<MainModel>().settings();
    // Counts of 3, 6 and 9 pass, and 12 is stopped by the limit of 10. A count of 0 would pass as
    // well, so the request belongs after a save has been counted.
    if (settings.reviewAccepted || settings.numSaves % SAVES_BETWEEN_PROMPTS != 0 ||
        settings.numSaves >= SAVES_TO_GIVE_UP)
        return;

    detain();
    const auto dialog = make<TitleDialog>(std::trunc(DIALOG_SHARE * DeviceUtils::dialogWidth()),
                                          std::trunc(DIALOG_SHARE * DeviceUtils::dialogHeight()),
                                          "Enjoying the app?", "Would you like to rate us 5 stars?");
    dialog->setButtons({Strings::CANCEL, Strings::OK});
    dialog->buttonClicked.connect(*this, [this](const ButtonEvent& answer) {
        if (answer.label == Strings::OK)
            accept();
        // Either button removes the dialog, and its closed signal then releases the command.
        DialogManager::removeDialogs();
    });
    dialog->closed.connect(*this, [this] { release(); });
    DialogManager::addDialog(dialog, {.lockModal = true});
}

void PromptForReviewCommand::accept() {
    dispatch(CommandEvent{CommandEvent::OPEN_REVIEW_LINK});
    // Set on agreement, without waiting to hear whether the link opened.
    get<MainModel>().settings().reviewAccepted = true;
    dispatch(SettingsEvent{SettingsEvent::SAVE});
}

}
