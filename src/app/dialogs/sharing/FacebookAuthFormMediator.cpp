/*
 * Takes the picture from the form to a post in a chain of callbacks: a delay, a file written, the
 * client started, a sign-in if there is no session, then the upload. A failed sign-in or post
 * withdraws the form, which brings the compose dialog back.
 */
#include "app/dialogs/sharing/FacebookAuthFormMediator.h"

#include "app/dialogs/sharing/ShareDialog.h"
#include "app/services/facebook/FacebookGraph.h"
#include "app/utils/FormUpload.h"
#include "lib/data/BuildSettings.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/net/graph/GraphClient.h"
#include "platform/storage/Files.h"

namespace brimlux::app {

void FacebookAuthFormMediator::onRegister() {
    after(FormUpload::START_DELAY, *this, &FacebookAuthFormMediator::prepare);
}

void FacebookAuthFormMediator::prepare() {
    if (const Result<> written = FormUpload::write(view().bitmapData()); !written) {
        TRACE << "[FacebookAuthForm] " << written.error().message;
        return;
    }
    const auto onStarted = [this] { GraphClient::current().isSignedIn() ? post() : signIn(); };
    GraphClient::current().start(FacebookGraph::settingsFor(BuildSettings::current().facebookAppId),
                                 {*this, onStarted});
}

void FacebookAuthFormMediator::signIn() {
    // Sets the view port again, since a layout made before the form had a parent set none.
    view().initWebView();
    GraphClient::current().signIn({GraphClient::PUBLISH}, view().stageWebView(),
                                  {*this, &FacebookAuthFormMediator::onSignInEnded});
}

void FacebookAuthFormMediator::onSignInEnded(SignInOutcome outcome) {
    switch (outcome) {
    case SignInOutcome::SignedIn:
        return post();
    case SignInOutcome::Canceled:
        // A cancelled page is opened anew after a sign-out. The way out is the dialog's own
        // "Cancel", which stays in sight until post() empties the row.
        GraphClient::current().signOut();
        return signIn();
    // Trying again would fail again, without the user having a say.
    case SignInOutcome::Failed:
        return view().withdrawn.emit();
    }
}

void FacebookAuthFormMediator::post() {
    // The cast gives null if another dialog, or none, is current; then no buttons are touched.
    if (const auto dialog = std::dynamic_pointer_cast<ShareDialog>(DialogManager::currentDialog()))
        dialog->setButtons({});
    view().setText("Uploading your image, be patient...");
    const Result<QByteArray> picture = readFile(FormUpload::path());
    // An unreadable file ends like a refused post, with the form withdrawn.
    if (!picture)
        return onPosted(picture.error());
    GraphClient::current().postPhoto(view().message(), FormUpload::FILE_NAME, *picture,
                                     {*this, &FacebookAuthFormMediator::onPosted});
}

void FacebookAuthFormMediator::onPosted(const GraphReply& reply) {
    if (reply)
        FormUpload::celebrate(context(), "/share-facebook", "Post Complete! Thanks for choosing Brimlux.");
    else
        view().withdrawn.emit();
}

}
