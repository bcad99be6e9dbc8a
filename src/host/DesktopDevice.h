/*
 * Declares the device through which the app reaches the desktop's camera, files, mail, secrets and
 * links. The getters lend pointers to members, so these are valid only as long as the device, and
 * null stands for a service that this desktop lacks.
 */
#pragma once

#include "host/DesktopSecrets.h"
#include "host/DesktopSharing.h"
#include "host/FileDialogs.h"
#include "host/OutsidePrograms.h"
#include "host/media/DesktopCamera.h"
#include "host/media/DesktopVideoPlayer.h"
#include "platform/device/Device.h"
#include "platform/net/HttpAnalyticsClient.h"

namespace brimlux::host {

/// The Linux desktop as the app sees it.
class DesktopDevice final : public Device, private Object {
public:
    explicit DesktopDevice(QWidget& window);

    // Presence is asked about on each call, so the answer may change between calls.
    [[nodiscard]] PictureSource* camera() override { return DesktopCamera::isPresent() ? &camera_ : nullptr; }
    [[nodiscard]] VideoPlayer* videoPlayer() override { return &videoPlayer_; }
    // The file dialogs also serve as the gallery, next to `browseForSave`.
    [[nodiscard]] PictureSource* gallery() override { return &fileDialogs_; }
    [[nodiscard]] AnalyticsClient* analytics() override { return &analytics_; }
    [[nodiscard]] SocialSharing* socialSharing() override {
        return sharing_.canComposeMail() ? &sharing_ : nullptr;
    }
    [[nodiscard]] SecretStore* secrets() override { return &secrets_; }
    [[nodiscard]] Ref<WebView> createWebView() override;

    void browseForSave(const QString& title, const QString& suggestedPath, PathCallback chosen) override;
    /// Through `xdg-open`, whose failure is heard of: it ends in failure where no program takes the address.
    void openUrl(const QUrl& url, Callback<const Result<>&> opened) override;

private:
    // Held by reference and used for each new web view, so the window must outlive the device.
    QWidget& window_;
    FileDialogs fileDialogs_;
    DesktopCamera camera_;
    DesktopVideoPlayer videoPlayer_;
    HttpAnalyticsClient analytics_;
    DesktopSharing sharing_;
    DesktopSecrets secrets_;
    OutsidePrograms linkHandlers_;
};

}
