#pragma once

#include "app/services/facebook/FacebookService.h"

namespace brimlux::inline platform {
class WebView;
}

namespace brimlux::app {

/// Facebook on a device without social sharing: the Graph client, with its pages in the app's own web view.
class FacebookWebService final : public FacebookService {
public:
    using FacebookService::FacebookService;

    /// Where the pages are shown, in stage units. The rectangle stays its owner's to change; without one
    /// they cover the stage.
    void setViewPort(Ref<const QRectF> area) { viewPort_ = std::move(area); }

    void init(const QString& appId) override;
    /// A failed sign-in is announced as a cancelled one.
    void authenticate(const QString& permissions) override;
    void postPhoto(const QString& message, const Bitmap& picture) override;
    void loadAlbums() override;
    void loadPhotos(const QString& albumId) override;
    void loadHiResPhoto(const QString& photoId) override;
    [[nodiscard]] bool isAuthenticated() const override;
    /// A sign-in that is still under way ends as cancelled.
    void cleanup() override;

private:
    [[nodiscard]] QString accessToken() const override;
    [[nodiscard]] const Ref<WebView>& freshWebView();
    void placeWebView();
    void upload(const QString& message, const Bitmap& picture);

    Ref<const QRectF> viewPort_;
    Ref<WebView> webView_;
    bool hasAuthError_ = false;
};

}
