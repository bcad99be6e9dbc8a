/*
 * Runs as a chain of callbacks: execute() leads to post() by a short delay or by a completed
 * sign-in, and each outcome leads to end(). The command is detained from the start and the busy
 * cover is up, so a path that skips end() would leave both in place.
 */
#include "app/commands/sharing/PostFacebookCommand.h"

#include "app/events/FacebookServiceEvent.h"
#include "app/services/facebook/IFacebookService.h"
#include "app/utils/AnalyticsManager.h"
#include "app/views/MainViewBase.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/core/Timer.h"

namespace brimlux::app {
namespace {

constexpr Duration POST_DELAY = 500ms;

}

void PostFacebookCommand::execute() {
    if (!event().bitmapData)
        return;
    detain();
    MainViewBase::instance().setLoading(true);
    auto& facebook = get<IFacebookService>();
    if (facebook.isAuthenticated()) {
        after(POST_DELAY, *this, &PostFacebookCommand::post);
        return;
    }
    // Kept apart from the posting listeners so that post() can drop just these. A second login
    // event would otherwise post again or end the command during the upload.
    signInListeners_ = {bus().on(FacebookServiceEvent::LOGIN_COMPLETE, *this, &PostFacebookCommand::post),
                        bus().on(FacebookServiceEvent::LOGIN_CANCELED, *this, &PostFacebookCommand::end),
                        bus().on(FacebookServiceEvent::LOGIN_FAILED, *this, &PostFacebookCommand::end)};
    facebook.authenticate(IFacebookService::DEFAULT_PERMISSIONS);
}

void PostFacebookCommand::post() {
    // Empty when the user was signed in already, so nothing is disconnected then.
    for (Connection& listener : signInListeners_)
        listener.disconnect();
    // The cover has a time limit, which typing a password may have used up.
    MainViewBase::instance().setLoading(true);

    bus().on(FacebookServiceEvent::POST_PHOTO_COMPLETE, *this, [this] {
        AnalyticsManager::pageView("/share-facebook");
        AnalyticsManager::imageShared();
        // The cover goes before the alert comes up, and nothing after end() reads the command's
        // own state.
        end();
        DialogManager::alert("Share Complete!",
                             "Your picture has been uploaded to Facebook. Thanks for using Brimlux!");
    });
    bus().on(FacebookServiceEvent::POST_PHOTO_FAILED, *this, [this] {
        end();
        DialogManager::alert("Error", "Something went wrong when trying to upload the Photo.");
    });
    get<IFacebookService>().postPhoto(event().message, *event().bitmapData);
}

void PostFacebookCommand::end() {
    MainViewBase::instance().setLoading(false);
    release();
}

}
