#pragma once

#include "host/FileDialogs.h"
#include "platform/device/Device.h"
#include "platform/net/HttpAnalyticsClient.h"

namespace brimlux::host {

/// The Linux desktop as the app sees it.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(QWidget& window);

    [[nodiscard]] PictureSource* gallery() override { return &fileDialogs_; }
    [[nodiscard]] AnalyticsClient* analytics() override { return &analytics_; }

    void browseForSave(const QString& title, const QString& suggestedPath, PathCallback chosen) override;
    Result<> openUrl(const QUrl& url) override;

private:
    FileDialogs fileDialogs_;
    HttpAnalyticsClient analytics_;
};

}
