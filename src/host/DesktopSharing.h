#pragma once

#include "host/OutsidePrograms.h"
#include "platform/device/SocialSharing.h"
#include "platform/net/graph/GraphFacebookFacility.h"

namespace brimlux::host {

/// Sharing on the desktop: mail through `xdg-email`, and Facebook through the Graph client.
class DesktopSharing final : public SocialSharing, public Object {
public:
    DesktopSharing();

    [[nodiscard]] bool canComposeMail() const override { return mailProgram_.has_value(); }
    /// A composer that opens is reported as saved: nobody can know whether the mail was sent. A program that
    /// cannot start, or ends in failure, is reported as failed. The program may outlive these, and the app.
    void composeMail(const QString& subject, const QString& body, const Bitmap& attachment,
                     Callback<MailOutcome> ended) override;

    [[nodiscard]] FacebookFacility& facebook() override { return facebook_; }

private:
    static Result<QStringList> mailArguments(const QString& subject, const QString& body,
                                             const Bitmap& attachment);

    std::optional<QString> mailProgram_;
    OutsidePrograms programs_;
    GraphFacebookFacility facebook_;
};

}
