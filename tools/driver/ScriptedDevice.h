#pragma once

#include "driver/DeviceProfile.h"
#include "driver/ScriptedSecrets.h"
#include "driver/ScriptedSharing.h"
#include "driver/ScriptedVideoPlayer.h"
#include "driver/ScriptedWebView.h"
#include "platform/core/Signal.h"
#include "platform/device/Device.h"

#include <QStringList>

namespace brimlux::tools {

/// A device that answers as it is told to and writes down what it is handed. Its folders lie in `home`.
class ScriptedDevice final : public Device,
                             private Object,
                             private PictureSource,
                             private PhotoLibrary,
                             private GalleryIndex,
                             private AnalyticsClient {
public:
    /// What the user and the system will say.
    struct Answers {
        /// The next file chosen with the camera, the gallery or the save-file browser; none cancels.
        std::optional<QString> nextPick;
        bool hasPermission = true;
        bool grantsPermission = true;
        bool acceptsPhotos = true;
        bool opensLinks = true;
        ScriptedWebView::Visitor visitor = ScriptedWebView::Visitor::FollowsFirstLink;
    };

    ScriptedDevice(const DeviceProfile& profile, const QString& home);

    [[nodiscard]] const DeviceProfile& profile() const { return profile_; }

    /// Everything handed over so far, a line each that starts with its kind.
    [[nodiscard]] const QStringList& log() const { return log_; }
    /// The lines of one kind, without the kind.
    [[nodiscard]] QStringList log(const QString& kind) const;
    void record(const QString& kind, const QString& details);

    [[nodiscard]] PictureSource* camera() override { return profile_.hasCamera ? this : nullptr; }
    [[nodiscard]] PictureSource* gallery() override { return profile_.hasGallery ? this : nullptr; }
    [[nodiscard]] PhotoLibrary* photoLibrary() override { return profile_.hasPhotoLibrary ? this : nullptr; }
    [[nodiscard]] GalleryIndex* galleryIndex() override { return profile_.hasGalleryIndex ? this : nullptr; }
    [[nodiscard]] AnalyticsClient* analytics() override { return this; }
    [[nodiscard]] ScriptedVideoPlayer* videoPlayer() override { return &videoPlayer_; }
    [[nodiscard]] SocialSharing* socialSharing() override {
        return profile_.hasSocialSharing ? &sharing : nullptr;
    }
    [[nodiscard]] InstagramFacility* instagram() override {
        return profile_.hasSocialSharing ? &sharing : nullptr;
    }
    [[nodiscard]] SecretStore* secrets() override { return &secrets_; }
    [[nodiscard]] Ref<WebView> createWebView() override;
    void browseForSave(const QString& title, const QString& suggestedPath, PathCallback chosen) override;
    void openUrl(const QUrl& url, Callback<const Result<>&> opened) override;

    /// The web view that is on the screen; null when none is.
    [[nodiscard]] Ref<ScriptedWebView> shownWebView() const;

    Answers answers;
    ScriptedSharing sharing;
    Signal<const QString&> recorded;

private:
    [[nodiscard]] bool hasPermission() const override { return answers.hasPermission; }
    void requestPermission(Callback<bool> answered) override;
    void pick(PathCallback picked) override;
    void add(const Bitmap& picture, Callback<const Result<>&> added) override;
    void index(const QString& path) override;
    void trackPageView(const QString& path) override;
    void trackEvent(const QString& category, const QString& action, const QString& label) override;

    void answerLater(std::function<void()> answer);

    const DeviceProfile& profile_;
    QStringList log_;
    ScriptedVideoPlayer videoPlayer_;
    ScriptedSecrets secrets_;
    std::vector<WeakRef<ScriptedWebView>> webViews_;
};

}
