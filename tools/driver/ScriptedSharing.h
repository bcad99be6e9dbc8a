#pragma once

#include "driver/DeviceProfile.h"
#include "platform/device/SocialSharing.h"
#include "platform/net/graph/GraphFacebookFacility.h"

namespace brimlux::tools {

/// The scripted device's composer, sheets and Instagram app. Each writes down its texts and the size of its
/// picture.
class ScriptedSharing final : public SocialSharing, public InstagramFacility, public Object {
public:
    explicit ScriptedSharing(const DeviceProfile& profile) : profile_(profile) {}

    [[nodiscard]] bool canComposeMail() const override { return true; }
    void composeMail(const QString& subject, const QString& body, const Bitmap& attachment,
                     Callback<MailOutcome> ended) override;

    [[nodiscard]] bool hasTweetSheet() const override { return offersTweetSheet; }
    void showTweetSheet(const QString& text, const Bitmap* picture) override;

    [[nodiscard]] bool hasShareSheet() const override { return profile_.hasShareSheet; }
    void showShareSheet(const QString& subject, const QString& message, const Bitmap& picture) override;

    [[nodiscard]] FacebookFacility& facebook() override { return facebook_; }

    [[nodiscard]] bool isInstalled() const override { return profile_.hasInstagram; }
    void share(const Bitmap& picture, const QString& caption, Callback<> taken) override;

    /// Null when the last hand-over had no picture.
    [[nodiscard]] const Ref<Bitmap>& lastPicture() const { return lastPicture_; }

    MailOutcome mailOutcome = MailOutcome::Sent;
    bool offersTweetSheet = true;
    /// Carries a kind and its details.
    Signal<const QString&, const QString&> handedOver;

private:
    void take(const QString& kind, QStringList texts, const Bitmap* picture);

    const DeviceProfile& profile_;
    GraphFacebookFacility facebook_;
    Ref<Bitmap> lastPicture_;
};

}
