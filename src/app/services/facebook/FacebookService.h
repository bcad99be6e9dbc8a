#pragma once

#include "app/services/facebook/IFacebookService.h"
#include "platform/device/FacebookFacility.h"
#include "platform/mvc/Actor.h"

namespace brimlux::inline lib {
class URLImageLoader;
}

namespace brimlux::app {

/// What the two implementations share: turning the Graph API's replies into records and events.
class FacebookService : public Actor, public IFacebookService {
public:
    using Actor::Actor;

protected:
    [[nodiscard]] virtual QString accessToken() const = 0;

    void onAlbumsReply(const GraphReply& reply);
    void onPhotosReply(const GraphReply& reply);
    /// Downloads the largest image, in place of any that is still on its way.
    void onImagesReply(const GraphReply& reply);
    void onPostReply(const GraphReply& reply);

private:
    Ref<URLImageLoader> hiResPhotoLoader_;
};

}
