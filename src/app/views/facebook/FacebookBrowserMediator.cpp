/*
 * Passes the browser's clicks to the Facebook service and the service's answers back to the
 * browser. It listens before it shows the spinner, and each list of albums or photos that arrives
 * takes the spinner off. A full-size photo, a failure or a cancelled login closes the browser, and
 * its removal from the stage makes the service clean up.
 */
#include "app/views/facebook/FacebookBrowserMediator.h"

#include "app/commands/events/OpenImageEvent.h"
#include "app/events/FacebookServiceEvent.h"
#include "app/services/facebook/IFacebookService.h"
#include "lib/dialogs/DialogManager.h"

namespace brimlux::app {

void FacebookBrowserMediator::onRegister() {
    listenForAnswers();
    listenForFailures();
    view().setLoading(true);

    auto& service = get<IFacebookService>();
    view().albumClicked.connect(*this, [&service](const QString& id) { service.loadPhotos(id); });
    view().photoClicked.connect(*this, [&service](const QString& id) { service.loadHiResPhoto(id); });
    // Puts the cleanup ahead of the mediator's own end on the same signal, since that end would
    // take this connection with it.
    constexpr int BEFORE_THIS_MEDIATOR_ENDS = 1;
    view().removedFromStage.connect(
        *this, [&service] { service.cleanup(); }, BEFORE_THIS_MEDIATOR_ENDS);
}

void FacebookBrowserMediator::listenForAnswers() {
    bus().on(FacebookServiceEvent::ALBUMS_LOADED, *this, [this](const FacebookServiceEvent& answer) {
        // The payload must match the event's type, as std::get throws on any other alternative.
        view().setAlbumData(std::get<FacebookAlbums>(answer.data));
        view().setLoading(false);
    });
    bus().on(FacebookServiceEvent::PHOTOS_LOADED, *this, [this](const FacebookServiceEvent& answer) {
        view().setPhotoData(std::get<FacebookPhotos>(answer.data));
        view().setLoading(false);
    });
    bus().on(FacebookServiceEvent::HI_RES_PHOTO_LOADED, *this, [this](const FacebookServiceEvent& answer) {
        // The photo is handed on before the view is removed, because the removal sets off the
        // service's cleanup.
        dispatch(OpenImageEvent{OpenImageEvent::BITMAP_DATA, std::get<Ref<Bitmap>>(answer.data)});
        view().remove();
    });
}

void FacebookBrowserMediator::listenForFailures() {
    // One answer serves all three: whichever load failed, the browser closes and the message is
    // the same.
    for (const auto type : {FacebookServiceEvent::ALBUMS_FAILED, FacebookServiceEvent::PHOTOS_FAILED,
                            FacebookServiceEvent::HI_RES_PHOTO_FAILED}) {
        bus().on(type, *this, [this] {
            view().remove();
            DialogManager::alert(
                "Woops...", "Brimlux encountered en error while trying to access your Facebook Images. ");
        });
    }
    // Closes without a message, since the user chose to cancel.
    bus().on(FacebookServiceEvent::LOGIN_CANCELED, *this, [this] { view().remove(); });
    bus().on(FacebookServiceEvent::LOGIN_FAILED, *this, [this](const FacebookServiceEvent& failure) {
        view().remove();
        DialogManager::alert(
            "Error: " + QString::fromStdString(std::string(failure.type().name)),
            "The Facebook login failed. Make sure your internet connection is good, or try again later.");
    });
}

}
