#pragma once

#include "app/data/FacebookData.h"
#include "lib/view/SizableView.h"
#include "platform/core/Duration.h"

namespace brimlux::inline lib {
class Image;
}

namespace brimlux::inline platform {
class TextField;
}

namespace brimlux::app {

/// A square thumbnail of the photo browser, which rises into place after a delay. One that cannot be loaded
/// stays a plain square.
class FacebookTile : public SizableView {
public:
    /// Of the album or the photo.
    [[nodiscard]] const QString& id() const { return id_; }

    void updateLayout() override;

protected:
    /// `flattenDelay` is how long after its picture has come the tile is drawn into one bitmap.
    FacebookTile(QString id, QString imageUrl, Duration delay, Duration flattenDelay)
        : id_(std::move(id)), imageUrl_(std::move(imageUrl)), delay_(delay), flattenDelay_(flattenDelay) {}

    void build() override;
    void loadImage();
    /// What rises; the tile itself stays where the grid puts it.
    [[nodiscard]] Container& contents() const { return *contents_; }

private:
    void appear();

    QString id_;
    QString imageUrl_;
    Duration delay_;
    Duration flattenDelay_;
    Ref<Container> contents_;
    Ref<Node> square_;
    Ref<Image> image_;
};

/// An album's cover with its name along the bottom. The cover is asked for at once.
class AlbumImage final : public FacebookTile {
public:
    explicit AlbumImage(const FacebookAlbumData& album, Duration loadDelay = {})
        : FacebookTile(album.id, album.imageUrl, loadDelay, FLATTEN_DELAY), name_(album.name) {}

    void updateLayout() override;

private:
    static constexpr Duration FLATTEN_DELAY = 1000ms;

    void build() override;

    QString name_;
    Ref<Node> underlay_;
    Ref<TextField> textField_;
};

/// A photo's thumbnail, which is hidden and not asked for until its delay has passed.
class FacebookImage final : public FacebookTile {
public:
    explicit FacebookImage(const FacebookPhotoData& photo, Duration loadDelay = {})
        : FacebookTile(photo.id, photo.imageUrl, loadDelay, {}) {}

    void updateLayout() override;

private:
    void build() override;
};

}
