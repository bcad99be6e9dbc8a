/*
 * Answers the app's requests from the `answers` fields and logs what it is handed, one line per
 * item. Each request with a callback is answered through answerLater(), so the caller has returned
 * before it hears back. The sharing object reports into the same log through its handedOver
 * signal, and `recorded` announces every new line.
 */
#include "driver/ScriptedDevice.h"

#include "driver/PictureFiles.h"
#include "platform/core/Timer.h"

#include <QDir>

namespace brimlux::tools {
namespace {

constexpr Duration ANSWER_DELAY = 50ms;

}

// The device and `sharing` both keep a reference to the profile, which must outlive them.
// `sharing` is initialised before `profile_`, so it takes the parameter.
ScriptedDevice::ScriptedDevice(const DeviceProfile& profile, const QString& home)
    : Device({profile.operatingSystem, profile.operatingSystem, profile.dpi, profile.isDebugger},
             {home, home + "/Documents", home + "/Desktop", home + "/Storage"}),
      sharing(profile), profile_(profile), secrets_(home + "/Keychain") {
    sharing.handedOver.connect(
        static_cast<Object&>(*this),
        [this](const QString& kind, const QString& details) { record(kind, details); });
    for (const char* folder : {"Documents", "Desktop", "DCIM/Camera", "Photos", "Storage"})
        QDir(home).mkpath(folder);
}

QStringList ScriptedDevice::log(const QString& kind) const {
    QStringList lines;
    for (const QString& line : log_) {
        // The space keeps a kind from matching a longer one: "page" does not find "pageview
        // /home".
        if (line.startsWith(kind + ' '))
            lines.append(line.mid(kind.size() + 1));
    }
    return lines;
}

void ScriptedDevice::record(const QString& kind, const QString& details) {
    recorded.emit(log_.emplace_back(kind + ' ' + details));
}

Ref<WebView> ScriptedDevice::createWebView() {
    // The view refers to `answers.visitor` itself, so a later change also reaches views that are
    // already open.
    const auto view = make<ScriptedWebView>(answers.visitor);
    webViews_.push_back(view);
    return view;
}

Ref<ScriptedWebView> ScriptedDevice::shownWebView() const {
    for (const auto& each : webViews_) {
        if (const auto view = each.lock(); view && view->isShown())
            return view;
    }
    return nullptr;
}

void ScriptedDevice::browseForSave(const QString& /*title*/, const QString& /*suggestedPath*/,
                                   PathCallback chosen) {
    pick(std::move(chosen));
}

void ScriptedDevice::openUrl(const QUrl& url, Callback<const Result<>&> opened) {
    // The outcome is settled now, and only a link that opens is logged; the pause delays just the
    // callback.
    Result<> outcome;
    if (!answers.opensLinks || !url.isValid())
        outcome = Error{"Nothing opens " + url.toString()};
    else
        record("link", url.toString(QUrl::FullyEncoded));
    answerLater([opened = std::move(opened), outcome] { opened(outcome); });
}

void ScriptedDevice::requestPermission(Callback<bool> answered) {
    answerLater([this, answered = std::move(answered)] {
        // Read after the pause, so a change to `grantsPermission` made meanwhile still counts. A
        // refusal also withdraws a permission held before.
        answers.hasPermission = answers.grantsPermission;
        answered(answers.hasPermission);
    });
}

void ScriptedDevice::pick(PathCallback picked) {
    answerLater(
        [this, picked = std::move(picked)] { picked(std::exchange(answers.nextPick, std::nullopt)); });
}

void ScriptedDevice::add(const Bitmap& picture, Callback<const Result<>&> added) {
    const QDir library(folders().user + "/Photos");
    // With two files in the folder the new one is Photo-3.png.
    const QString path =
        library.filePath(QString("Photo-%1.png").arg(library.entryList(QDir::Files).size() + 1));
    const Result<> outcome = answers.acceptsPhotos ? writePng(picture, path) : Error{"The library refused"};
    answerLater([added = std::move(added), outcome] { added(outcome); });
}

void ScriptedDevice::index(const QString& path) {
    record("indexed", path);
}

void ScriptedDevice::trackPageView(const QString& path) {
    record("pageview", path);
}

void ScriptedDevice::trackEvent(const QString& category, const QString& action, const QString& label) {
    record("event", QStringList{category, action, label}.join(" | "));
}

void ScriptedDevice::answerLater(std::function<void()> answer) {
    after(ANSWER_DELAY, static_cast<Object&>(*this), std::move(answer));
}

}
