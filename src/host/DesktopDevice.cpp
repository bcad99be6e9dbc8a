/*
 * Gathers the facts and standard folders of a Linux desktop for the `Device` base, and passes
 * requests on to the members that carry them out. Dialogs, the camera and web views are tied to
 * the one window given at construction.
 */
#include "host/DesktopDevice.h"

#include "host/DesktopWebView.h"
#include "lib/data/BuildSettings.h"
#include "platform/core/Timer.h"

#include <QDir>
#include <QStandardPaths>
#include <QWidget>

namespace brimlux::host {
namespace {

// What desktops scale their interfaces by; the density that a monitor reports is often wrong.
constexpr double NOMINAL_DPI = 96;

// The kernel lists the process id of a tracer here, and 0 when there is none. A status file that
// cannot be opened counts as no debugger.
bool isBeingDebugged() {
    QFile status("/proc/self/status");
    return status.open(QIODevice::ReadOnly) && !status.readAll().contains("TracerPid:\t0\n");
}

// Read once, at construction. A window with a device pixel ratio of 2 gives 192 dpi.
DeviceFacts factsOf(const QWidget& window) {
    return {.operatingSystem = QSysInfo::prettyProductName(),
            .manufacturer = QSysInfo::kernelType(),
            .screenDpi = NOMINAL_DPI * window.devicePixelRatioF(),
            .isDebugger = isBeingDebugged()};
}

DeviceFolders standardFolders() {
    return {.user = QDir::homePath(),
            .documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
            .desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
            .applicationStorage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

}

DesktopDevice::DesktopDevice(QWidget& window)
    : Device(factsOf(window), standardFolders()), window_(window), fileDialogs_(window), camera_(window),
      analytics_(BuildSettings::current().analyticsUrl, BuildSettings::current().analyticsTrackingId) {}

Ref<WebView> DesktopDevice::createWebView() {
    return make<DesktopWebView>(window_);
}

void DesktopDevice::browseForSave(const QString& title, const QString& suggestedPath, PathCallback chosen) {
    fileDialogs_.browseForSave(title, suggestedPath, std::move(chosen));
}

void DesktopDevice::openUrl(const QUrl& url, Callback<const Result<>&> opened) {
    // A scheme comes first, so the program cannot take the address for an option.
    if (!url.isValid() || url.scheme().isEmpty()) {
        // The refusal goes through `after`, not straight to the callback, so the caller is not
        // called back in the middle of its own call. The message leaves out the query of the
        // address.
        after(0ms, static_cast<Object&>(*this),
              [opened, error = Error{"Nothing opens " + url.toString(QUrl::RemoveQuery)}] { opened(error); });
        return;
    }
    // Fully encoded, the address is passed as a single argument.
    linkHandlers_.run("xdg-open", {url.toString(QUrl::FullyEncoded)}, std::move(opened));
}

}
