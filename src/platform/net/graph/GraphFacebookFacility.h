#pragma once

#include "platform/device/FacebookFacility.h"

namespace brimlux::inline platform {

class WebView;

/// The Facebook facility of a device that has no account of its own: the Graph client, with its pages in a
/// web view over the whole stage.
class GraphFacebookFacility final : public FacebookFacility, public Object {
public:
    void start(const GraphSettings& settings) override;
    void signIn(const QString& permissions) override;
    [[nodiscard]] bool isSignedIn() const override;
    [[nodiscard]] QString accessToken() const override;
    void request(const GraphQuery& query) override;
    void postPhoto(const QString& message, const Bitmap& picture) override;

private:
    /// Ends a sign-in that is still under way.
    [[nodiscard]] const Ref<WebView>& freshPage();
    [[nodiscard]] Callback<const GraphReply&> noticeOf(const QString& path);

    Ref<WebView> page_;
};

}
