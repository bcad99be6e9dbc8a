#pragma once

#include "app/services/facebook/FacebookService.h"

namespace brimlux::app {

/// Facebook through the device's social sharing, which must exist. Its replies all come as one notice and
/// are told apart by their path.
class FacebookNativeService final : public FacebookService {
public:
    explicit FacebookNativeService(Context& context);

    void init(const QString& appId) override;
    void authenticate(const QString& permissions) override { facility_.signIn(permissions); }
    void postPhoto(const QString& message, const Bitmap& picture) override {
        facility_.postPhoto(message, picture);
    }
    void loadAlbums() override;
    void loadPhotos(const QString& albumId) override;
    void loadHiResPhoto(const QString& photoId) override;
    [[nodiscard]] bool isAuthenticated() const override { return facility_.isSignedIn(); }
    /// The facility owns its screens.
    void cleanup() override {}

private:
    [[nodiscard]] QString accessToken() const override { return facility_.accessToken(); }
    void onSignInEnded(SignInOutcome outcome);
    void onReplied(const QString& path, const GraphReply& reply);

    FacebookFacility& facility_;
    std::optional<QString> hiResPhotoPath_;
};

}
