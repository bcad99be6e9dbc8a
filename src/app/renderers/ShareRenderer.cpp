/*
 * Places a logo on each of two skin buttons and opens a way to recommend the app when one is
 * clicked. Facebook is reached through a web page; Twitter through the device's own tweet sheet
 * where there is one, and otherwise through a web form. Both need the address of the app's page
 * from the build settings.
 */
#include "app/renderers/ShareRenderer.h"

#include "assets/Bitmaps.h"
#include "assets/Skins.h"
#include "lib/data/BuildSettings.h"
#include "lib/view/Placement.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/device/SocialSharing.h"
#include "platform/display/ArtClip.h"
#include "platform/display/BitmapNode.h"
#include "platform/net/HttpRequest.h"

namespace brimlux::app {
namespace {

constexpr double BUTTON_GAP = 8;
constexpr double RIGHT_MARGIN = 4;
constexpr double LOGO_SHARE = 0.7;
constexpr int LOGO_PIXELS = 128;
constexpr const char* HASHTAG = "brimlux";

/// The row owns the answer, which is only traced.
void openPage(Object& row, const QString& host, const QString& path, const FormFields& query) {
    // A build may leave a host empty, and then there is no page to open.
    if (host.isEmpty())
        return;
    // The request is built only for its encoded address; the device opens that, and nothing is
    // sent from here.
    Device::current().openUrl(HttpRequest::get(withPath(host, path), query).url,
                              {row, [](const Result<>& opened) {
                                   if (!opened)
                                       TRACE << "[ShareRenderer] " << opened.error().message;
                               }});
}

void shareOnFacebook(Object& row) {
    const BuildSettings& build = BuildSettings::current();
    if (!build.appPageUrl.isEmpty())
        openPage(row, build.facebookSharerUrl, "sharer/sharer.php", {{"u", build.appPageUrl}});
}

void shareOnTwitter(Object& row) {
    const BuildSettings& build = BuildSettings::current();
    if (build.appPageUrl.isEmpty())
        return;
    const QString text = "Brimlux is an amazing photo editor! Check it out @ " + build.appPageUrl;
    // The sheet takes a single text, so the hashtag is appended to it with its sign. The web form
    // has a field of its own for hashtags and gets the bare word.
    if (SocialSharing* sharing = Device::current().socialSharing(); sharing && sharing->hasTweetSheet())
        sharing->showTweetSheet(text + " #" + HASHTAG, nullptr);
    else
        openPage(row, build.tweetFormUrl, "intent/tweet", {{"text", text}, {"hashtags", HASHTAG}});
}

// A picture and not a glyph of the skin, because the panel gives every text of a row the theme's colour.
void addLogo(Container& button, const assets::Picture& picture) {
    // Measured before the logo is added, so that the logo cannot affect the size it is fitted to.
    const QRectF face = button.bounds();
    const auto logo = button.add<BitmapNode>(picture.load(LOGO_PIXELS));
    // A face 40 high gets a logo 28 high. Scaling comes before centring, which depends on the
    // final size.
    logo->scaleToHeight(face.height() * LOGO_SHARE);
    centerIn(*logo, face);
    // A click on the logo then counts as one on the button.
    button.setPointerChildren(false);
}

}

void ShareRenderer::build() {
    const Ref<ArtClip> skin = assets::Skins::ShareRendererSkin.load();
    addChild(skin);
    facebookButton_ = skin->part<Container>("facebookButton");
    twitterButton_ = skin->part<Container>("twitterButton");
    addLogo(*facebookButton_, assets::Bitmaps::facebookLogo);
    addLogo(*twitterButton_, assets::Bitmaps::twitterLogo);
    facebookButton_->on(PointerEvent::CLICK, *this, [this] { shareOnFacebook(*this); });
    twitterButton_->on(PointerEvent::CLICK, *this, [this] { shareOnTwitter(*this); });
}

void ShareRenderer::setWidth(double width) {
    // The Twitter button goes first because the other is placed from it. With a width of 320 and
    // buttons 40 wide, they land at 276 and 228.
    twitterButton_->setX(width - RIGHT_MARGIN - twitterButton_->width());
    facebookButton_->setX(twitterButton_->x() - BUTTON_GAP - facebookButton_->width());
}

}
