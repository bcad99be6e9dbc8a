#pragma once

#include "app/data/FacebookData.h"
#include "lib/view/SizableView.h"

namespace brimlux::inline lib {
class DialogBackground;
}

namespace brimlux::app {

class FacebookGrid;

/// A panel over the whole app in which the user picks one of their Facebook albums and then a photo.
class FacebookBrowser final : public SizableView {
public:
    /// The part of the panel that a sign-in page may cover. The one rectangle follows every layout.
    [[nodiscard]] Ref<const QRectF> viewPort() const { return viewPort_; }

    void setLoading(bool isLoading);
    void setAlbumData(const FacebookAlbums& albums);
    void setPhotoData(const FacebookPhotos& photos);

    void showAlbums();
    /// Starts out empty.
    void showPhotos();
    /// For good: the next opening makes a new browser.
    void remove() { removeFromParent(); }

    void updateLayout() override;

    /// These carry an id.
    Signal<const QString&> albumClicked;
    Signal<const QString&> photoClicked;

private:
    void build() override;
    void stepBack();
    void updateSpinner();

    Ref<QRectF> viewPort_ = std::make_shared<QRectF>();
    Ref<Node> underlay_;
    Ref<DialogBackground> bg_;
    Ref<FacebookGrid> albums_;
    Ref<FacebookGrid> photos_;
    Ref<Node> closeButton_;
    Ref<Node> backButton_;
    Ref<Node> spinner_;
};

}
