/*
 * Hands pictures to the device's own sheets in three independent commands. Mail reports an outcome
 * and the Android sheet waits for a timer, so both are detained until their callback has run. The
 * tweet sheet is shown without a callback and its command ends at once.
 */
#include "app/commands/sharing/SheetCommands.h"

#include "app/MainModel.h"
#include "app/utils/AnalyticsManager.h"
#include "app/views/MainViewBase.h"
#include "lib/data/Strings.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/core/Timer.h"
#include "platform/device/Device.h"
#include "platform/device/SocialSharing.h"

namespace brimlux::app {
namespace {

constexpr Duration SHARE_SHEET_DELAY = 1s;

}

void PostEmailCommand::execute() {
    SocialSharing* sharing = Device::current().socialSharing();
    if (!sharing || !event().bitmapData)
        return;
    detain();
    const auto onEnded = [this](SocialSharing::MailOutcome outcome) {
        if (outcome == SocialSharing::MailOutcome::Sent) {
            AnalyticsManager::pageView("/share-email");
            AnalyticsManager::imageShared();
        }
        // Before the alert, which would otherwise be taken away along with the other dialogs.
        DialogManager::removeDialogs();
        // The user may cancel or keep a mail unsent, but should know when no composer could open.
        if (outcome == SocialSharing::MailOutcome::Failed)
            DialogManager::alert(Strings::MAIL_FAILED_TITLE, Strings::MAIL_FAILED);
        // Reached on each outcome, so a cancelled mail ends the command just as a sent one does.
        release();
    };
    sharing->composeMail(event().subject, event().message, *event().bitmapData, {*this, onEnded});
}

void PostTwitterCommand::execute() {
    SocialSharing* sharing = Device::current().socialSharing();
    if (!sharing)
        return;
    if (sharing->hasTweetSheet()) {
        // Passed as a pointer without a check, so a request with no picture hands over null,
        // whereas mail stops early without one.
        sharing->showTweetSheet(event().message, event().bitmapData.get());
        return;
    }
    DialogManager::alert("Woops: Can't find Twitter",
                         "In order to share to Twitter, you must have the Twitter app installed and be using "
                         "iOS 5 or higher.");
}

void ShareAndroidCommand::execute() {
    SocialSharing* sharing = Device::current().socialSharing();
    if (!sharing || !sharing->hasShareSheet())
        return;
    detain();
    MainViewBase::instance().setLoading(true);
    // The picture is the model's at the moment the timer fires, not the event's. If there is none
    // by then, no sheet opens, but the cover still goes and the command is released.
    after(SHARE_SHEET_DELAY, *this, [this, sharing] {
        if (const Ref<Bitmap>& picture = get<MainModel>().sourceData())
            sharing->showShareSheet({}, {}, *picture);
        MainViewBase::instance().setLoading(false);
        release();
    });
}

}
