#pragma once

#include "platform/core/Event.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::inline lib {

/// Asks for a picture to be shared. The type names the channel, and whether the text is already composed.
struct ShareEvent : EventOf<ShareEvent> {
    static constexpr Type EMAIL{"email"};
    static constexpr Type EMAIL_POST{"emailPost"};
    static constexpr Type TWITTER{"twitter"};
    static constexpr Type TWITTER_POST{"twitterPost"};
    static constexpr Type FACEBOOK{"facebook"};
    static constexpr Type FACEBOOK_POST{"facebookPost"};
    static constexpr Type INSTAGRAM{"instagram"};
    /// The system's share sheet.
    static constexpr Type ANDROID{"android"};

    QString message{};
    Ref<Bitmap> bitmapData{};
    /// Of a mail.
    QString subject{};
};

}
