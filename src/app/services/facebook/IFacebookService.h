#pragma once

#include <QString>

namespace brimlux::inline platform {
class Bitmap;
}

namespace brimlux::app {

/// Everything that the app does with Facebook. Answers come only later, as a `FacebookServiceEvent` on the
/// bus.
class IFacebookService {
public:
    static constexpr const char* DEFAULT_PERMISSIONS = "public_profile";

    virtual ~IFacebookService() = default;

    /// Once, before anything else.
    virtual void init(const QString& appId) = 0;
    /// `permissions` is a comma-separated list.
    virtual void authenticate(const QString& permissions) = 0;
    virtual void postPhoto(const QString& message, const Bitmap& picture) = 0;
    virtual void loadAlbums() = 0;
    virtual void loadPhotos(const QString& albumId) = 0;
    virtual void loadHiResPhoto(const QString& photoId) = 0;
    [[nodiscard]] virtual bool isAuthenticated() const = 0;
    /// Frees what the photo browser's sign-in has left behind; the user stays signed in.
    virtual void cleanup() = 0;
};

}
