#pragma once

#include "platform/device/FacebookFacility.h"

namespace brimlux::inline platform {

/// What a Graph server's answer comes to.
struct GraphAnswer {
    GraphReply reply;
    /// The token has expired or was withdrawn: only a new sign-in helps.
    bool isTokenInvalid = false;
};

/// Takes any bytes. An error never quotes them, since a server may echo the token.
[[nodiscard]] GraphAnswer readGraphAnswer(const QByteArray& body);

/// What the sign-in page says by the address that it ends on.
struct SignInAnswer {
    SignInOutcome outcome = SignInOutcome::Failed;
    QString accessToken{};
};

/// An answer that does not carry `state` is somebody else's, and so a failure.
[[nodiscard]] SignInAnswer readSignInAnswer(const QUrl& redirection, const QString& state);

}
