#pragma once

#include "platform/core/Callback.h"

#include <QString>

namespace brimlux::inline platform {

class Bitmap;
class FacebookFacility;

/// The system's ways of passing a picture on: its mail composer, its sheets and its Facebook account.
class SocialSharing {
public:
    enum class MailOutcome { Sent, Saved, Canceled, Failed };

    virtual ~SocialSharing() = default;

    [[nodiscard]] virtual bool canComposeMail() const = 0;
    /// Opens a plain-text mail without a recipient. The outcome comes later.
    virtual void composeMail(const QString& subject, const QString& body, const Bitmap& attachment,
                             Callback<MailOutcome> ended) = 0;

    [[nodiscard]] virtual bool hasTweetSheet() const { return false; }
    /// The picture may be null.
    virtual void showTweetSheet(const QString& /*text*/, const Bitmap* /*picture*/) {}

    [[nodiscard]] virtual bool hasShareSheet() const { return false; }
    virtual void showShareSheet(const QString& /*subject*/, const QString& /*message*/,
                                const Bitmap& /*picture*/) {}

    [[nodiscard]] virtual FacebookFacility& facebook() = 0;
};

/// The way to the Instagram app.
class InstagramFacility {
public:
    virtual ~InstagramFacility() = default;

    [[nodiscard]] virtual bool isInstalled() const = 0;
    /// `taken` runs once the app has the picture.
    virtual void share(const Bitmap& picture, const QString& caption, Callback<> taken) = 0;
};

}
