#pragma once

#include "platform/core/Result.h"
#include "platform/core/Signal.h"

#include <QJsonObject>
#include <QUrl>

namespace brimlux::inline platform {

class Bitmap;

/// Which application speaks to Facebook, and where.
struct GraphSettings {
    QString appId;
    QUrl apiUrl;
    QUrl signInUrl;
    /// Where the sign-in page sends its answer. The address is recognised, never visited.
    QUrl redirectUrl;
};

enum class SignInOutcome { SignedIn, Canceled, Failed };

/// A question to the Graph API.
struct GraphQuery {
    /// Below the API's address, already percent-encoded.
    QString path;
    std::vector<std::pair<QString, QString>> parameters{};
};

/// The object that the Graph API answered with; an error for a refusal and for anything that is no object.
using GraphReply = Result<QJsonObject>;

/// Facebook as a device offers it, with sign-in screens of its own. Every outcome is a later notice.
class FacebookFacility {
public:
    /// The path under which a posted photo is answered.
    static constexpr const char* POST_PATH = "me/photos";

    virtual ~FacebookFacility() = default;

    virtual void start(const GraphSettings& settings) = 0;
    /// `permissions` is a comma-separated list.
    virtual void signIn(const QString& permissions) = 0;
    [[nodiscard]] virtual bool isSignedIn() const = 0;
    [[nodiscard]] virtual QString accessToken() const = 0;

    virtual void request(const GraphQuery& query) = 0;
    virtual void postPhoto(const QString& message, const Bitmap& picture) = 0;

    Signal<SignInOutcome> signInEnded;
    /// Carries the path of the request.
    Signal<const QString&, const GraphReply&> replied;
};

}
