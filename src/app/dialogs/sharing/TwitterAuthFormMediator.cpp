/*
 * Uploads the picture with a stored account if there is a complete one, and otherwise waits for
 * the user to sign in. The picture is written to a file first, because the service is given a
 * path. The real password stays in password_, while the form may show a mask for it.
 */
#include "app/dialogs/sharing/TwitterAuthFormMediator.h"

#include "app/utils/FormUpload.h"
#include "lib/data/BuildSettings.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/device/SecretStore.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace brimlux::app {
namespace {

// An account belongs to one host; a build for another must not find it.
QString secretKey() {
    // The host alone goes into the key, so another path on the same host finds the same account.
    return "photo-host@" + QUrl(BuildSettings::current().photoHostUrl).host();
}

}

void TwitterAuthFormMediator::onRegister() {
    service_ = make<TwitterService>();
    // Brings the fields back as they were filled, for another try.
    service_->on(TwitterServiceEvent::UPLOAD_FAILED, *this, [this] { view().setLoading(false); });
    service_->on(TwitterServiceEvent::UPLOAD_COMPLETE, *this, [this] {
        FormUpload::celebrate(context(), "/share-twitter", "Tweet Complete! Thanks for choosing Brimlux.");
    });
    view().signInButton().on(PointerEvent::CLICK, *this, &TwitterAuthFormMediator::onSignIn);
    // The spinner covers the fields until it is known whether a stored account will do.
    view().setLoading(true);
    after(FormUpload::START_DELAY, *this, &TwitterAuthFormMediator::prepare);
}

void TwitterAuthFormMediator::prepare() {
    if (const Result<> written = FormUpload::write(view().bitmapData()); !written)
        TRACE << "[TwitterAuthForm] " << written.error().message;
    else if (SecretStore* secrets = Device::current().secrets())
        secrets->read(secretKey(), {*this, &TwitterAuthFormMediator::onAccountRead});
    else
        view().setLoading(false);
}

void TwitterAuthFormMediator::onAccountRead(const std::optional<QString>& stored) {
    // A missing entry turns into empty text, and text that cannot be parsed into a null document,
    // whose values read as empty strings. Both end at the check below, as does an account that
    // lacks a part.
    const QJsonDocument account = QJsonDocument::fromJson(stored.value_or(QString()).toUtf8());
    const QString userName = account["userName"].toString();
    password_ = account["password"].toString();
    if (userName.isEmpty() || password_.isEmpty())
        return view().setLoading(false);
    // The fields are filled although the upload starts at once: if it fails, the user finds the
    // name and the mask there.
    view().setUserName(userName);
    view().maskPassword();
    upload(userName);
}

void TwitterAuthFormMediator::onSignIn() {
    const QString userName = view().userName();
    // While the mask shows, the form reports no password, so the remembered one is used.
    const QString password = view().isPasswordMasked() ? password_ : view().password();
    if (userName.isEmpty() || password.isEmpty())
        return;
    // upload() reads the member, so it has to be set before the call. Without a secret store the
    // account lasts as long as this mediator.
    password_ = password;
    const QJsonDocument account(QJsonObject{{"userName", userName}, {"password", password}});
    if (SecretStore* secrets = Device::current().secrets())
        secrets->write(secretKey(), account.toJson(QJsonDocument::Compact));
    upload(userName);
}

void TwitterAuthFormMediator::upload(const QString& userName) {
    view().setLoading(true);
    service_->uploadWithTwitPic(userName, password_, view().message(), FormUpload::path());
}

}
