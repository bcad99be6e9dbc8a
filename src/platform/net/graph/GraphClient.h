#pragma once

#include "platform/device/FacebookFacility.h"
#include "platform/net/HttpRequest.h"

#include <QStringList>

namespace brimlux::inline platform {

class GraphSignIn;
class WebView;

/// Speaks to the Graph API for the signed-in user, and keeps the sign-in between runs in the device's secret
/// store. Every answer comes once and later, never within the call.
class GraphClient final : public Object {
public:
    using Completion = Callback<const GraphReply&>;
    using SignInCompletion = Callback<SignInOutcome>;

    /// The permission to post.
    static constexpr const char* PUBLISH = "publish_stream";

    [[nodiscard]] static GraphClient& current();

    /// Looks for an earlier sign-in. Settings without an id, or with an address that is not fit for secrets,
    /// are an error: then every sign-in fails and nothing is sent.
    void start(const GraphSettings& settings, const Callback<const Result<>&>& started);

    [[nodiscard]] bool isSignedIn() const { return !accessToken_.isEmpty(); }
    [[nodiscard]] const QString& accessToken() const { return accessToken_; }

    /// Shows the sign-in page in a view that stays its caller's, and takes it off the screen at the end.
    void signIn(const QStringList& permissions, const Ref<WebView>& page, const SignInCompletion& done);
    /// The same, unless the user has already given these permissions.
    void requestPermissions(const QStringList& permissions, const Ref<WebView>& page,
                            const SignInCompletion& done);
    void signOut();

    void request(const GraphQuery& query, const Completion& done);
    /// Sends a picture file to the user's photos.
    void postPhoto(const QString& message, const QString& fileName, const QByteArray& bytes,
                   const Completion& done);

private:
    [[nodiscard]] QUrl addressOf(const QString& path) const;
    void restoreSignIn(const QString& stored);
    void keepSignIn(const QString& accessToken, const QStringList& permissions);
    void send(HttpRequest request, const Completion& done);

    /// None while they are unusable.
    std::optional<GraphSettings> settings_;
    QString accessToken_;
    QStringList permissions_;
    std::vector<Ref<GraphSignIn>> signIns_;
};

}
