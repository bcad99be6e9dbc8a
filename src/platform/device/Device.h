#pragma once

#include "platform/device/Facilities.h"

#include <QUrl>

namespace brimlux::inline platform {

class VideoPlayer;
class InstagramFacility;
class SecretStore;
class SocialSharing;
class WebView;

struct DeviceFacts {
    QString operatingSystem;
    QString manufacturer;
    /// Dots per inch.
    double screenDpi = 96;
    bool isDebugger = false;
};

/// Absolute paths; the folders need not exist yet.
struct DeviceFolders {
    QString user;
    QString documents;
    QString desktop;
    QString applicationStorage;
};

/// The app's only way to the world outside. A device is the run's current one while it exists. A facility
/// that it lacks is null.
class Device {
public:
    Device(DeviceFacts facts, DeviceFolders folders);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device();

    [[nodiscard]] static Device& current();

    [[nodiscard]] const DeviceFacts& facts() const { return facts_; }
    [[nodiscard]] const DeviceFolders& folders() const { return folders_; }

    [[nodiscard]] virtual PictureSource* camera() { return nullptr; }
    [[nodiscard]] virtual PictureSource* gallery() { return nullptr; }
    [[nodiscard]] virtual PhotoLibrary* photoLibrary() { return nullptr; }
    [[nodiscard]] virtual GalleryIndex* galleryIndex() { return nullptr; }
    [[nodiscard]] virtual AnalyticsClient* analytics() { return nullptr; }
    [[nodiscard]] virtual VideoPlayer* videoPlayer() { return nullptr; }
    [[nodiscard]] virtual SocialSharing* socialSharing() { return nullptr; }
    [[nodiscard]] virtual InstagramFacility* instagram() { return nullptr; }
    [[nodiscard]] virtual SecretStore* secrets() { return nullptr; }
    [[nodiscard]] virtual Ref<WebView> createWebView() { return nullptr; }

    /// Lets the user choose where to save a file. The answer comes later.
    virtual void browseForSave(const QString& title, const QString& suggestedPath, PathCallback chosen) = 0;

    /// Hands the address to the browser, the mail program or the store. Answers later, never within the call:
    /// with an error when nothing could open it.
    virtual void openUrl(const QUrl& url, Callback<const Result<>&> opened) = 0;

private:
    DeviceFacts facts_;
    DeviceFolders folders_;
};

}
