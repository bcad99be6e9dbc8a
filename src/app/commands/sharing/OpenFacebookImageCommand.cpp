/*
 * Opens the browser first, so that a web sign-in has a view port to appear in, then loads the
 * albums at once or after the login event.
 */
#include "app/commands/sharing/OpenFacebookImageCommand.h"

#include "app/MainView.h"
#include "app/events/FacebookServiceEvent.h"
#include "app/services/facebook/FacebookWebService.h"
#include "app/views/facebook/FacebookBrowser.h"

namespace brimlux::app {

void OpenFacebookImageCommand::execute() {
    const FacebookBrowser& browser = get<MainView>().showFacebookBrowser();
    auto& service = get<IFacebookService>();
    // The cast gives null for another kind of service, which then needs no view port from here.
    if (auto* web = dynamic_cast<FacebookWebService*>(&service))
        web->setViewPort(browser.viewPort());
    if (service.isAuthenticated())
        return service.loadAlbums();

    // Each of the three login outcomes below ends in release(), so the wait ends however the
    // sign-in goes.
    detain();
    bus().on(FacebookServiceEvent::LOGIN_COMPLETE, *this, [this, &service] {
        service.loadAlbums();
        release();
    });
    bus().on(FacebookServiceEvent::LOGIN_CANCELED, *this, [this] { release(); });
    bus().on(FacebookServiceEvent::LOGIN_FAILED, *this, [this] { release(); });
    service.authenticate("user_photos");
}

}
