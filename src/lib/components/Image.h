#pragma once

#include "platform/core/Duration.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/Container.h"
#include "platform/net/HttpClient.h"

namespace brimlux::inline lib {

/// Shows one picture, given or loaded from a URL, fitted into a rectangle.
class Image : public Container {
public:
    explicit Image(QString source = {});
    /// A load in flight ends with the view, and reads nothing more.
    ~Image() override { request_.cancel(); }

    [[nodiscard]] const QString& source() const { return source_; }
    /// Empties the view and, after the load delay, requests the picture. The URL that is already set starts
    /// nothing; an empty one ends a load and keeps what is shown. The picture is decoded at the size that
    /// the view has when it arrives, and its reply may hold only what the view's size when it is asked for
    /// can need, so a view that is to show it small says so first.
    void setSource(const QString& url);
    [[nodiscard]] bool isLoading() const { return request_.isPending(); }
    /// A view that leaves the stage or gets another URL within this time makes no request.
    void setLoadDelayDuration(Duration delay) { loadDelay_ = delay; }
    void setTimeoutDuration(Duration timeout) { timeout_ = timeout; }

    /// Null while nothing is shown. In the drawing mode it is the fitted copy.
    [[nodiscard]] Ref<Bitmap> bitmapData() const;
    /// Shows the picture itself, not a copy. A side of the view that is not set yet takes the picture's.
    /// Null takes the picture off the view, and the sizes of the source stay what they were.
    void setBitmapData(Ref<Bitmap> picture);
    /// The node that shows the picture; null while nothing is shown.
    [[nodiscard]] const Ref<BitmapNode>& bitmap() const { return bitmap_; }
    [[nodiscard]] int sourceWidth() const;
    [[nodiscard]] int sourceHeight() const;
    /// The size at which the whole picture is shown, clipped parts included.
    [[nodiscard]] double bitmapWidth() const { return bitmap_ ? bitmap_->width() : 0; }
    [[nodiscard]] double bitmapHeight() const { return bitmap_ ? bitmap_->height() : 0; }

    /// The view measures this size while it clips, else the size of the fitted picture.
    void setSize(double width, double height);
    void setWidth(double width) override { setSize(width, size_.height()); }
    void setHeight(double height) override { setSize(size_.width(), height); }

    /// Whether the picture covers the rectangle and is clipped to it, as at first, or fits inside it.
    void setClipEdges(bool clipsEdges);
    /// Whether the picture is centred, as at first, or starts at the top-left corner.
    void setCenterImage(bool isCentered);
    /// Whether the picture is fitted by scaling the shown bitmap, as at first, or drawn anew at the fitted
    /// size, which then holds only the pixels shown.
    void setUseScrollRect(bool scales);
    /// While on, the view's size is that of the picture as shown.
    void setAutoSize(bool isOn);
    /// While on, the view stands on whole pixels wherever it is moved.
    void setSnapToPixel(bool isOn);
    void move(double x, double y);
    /// Takes the other view's place and size.
    void match(const Image& other);
    /// A loaded picture turns it on; while `setForceCacheAsBitmapFalse` holds, it stays off.
    void setCacheAsBitmap(bool isCached);
    void setForceCacheAsBitmapFalse(bool isForced);

    /// Counted from 0 in the order that the views were made.
    [[nodiscard]] int id() const { return id_; }
    /// The size of the whole view as its parent sees it.
    [[nodiscard]] double displayWidth() const { return width(); }
    [[nodiscard]] double displayHeight() const { return height(); }

    /// A picture from a URL is now shown.
    Signal<> complete;
    /// A load has failed or timed out.
    Signal<> ioError;
    Signal<HttpProgress> progress;

protected:
    void build() override;
    [[nodiscard]] Node* hitContent(QPointF point) override;

private:
    void fit();
    void drawFitted(QSizeF box, double scale);
    void load();
    void onLoaded(const Result<HttpResponse>& response);
    void onTimedOut();
    void onRemovedFromStage();

    QString source_;
    int id_;
    /// The picture as given or loaded. In the scaling mode it is also the one shown.
    Ref<Bitmap> sourceData_;
    Ref<BitmapNode> bitmap_;
    QSizeF size_{-1, -1};
    bool clipsEdges_ = true;
    bool isCentered_ = true;
    bool usesScrollRect_ = true;
    bool autoSizes_ = false;
    bool snapsToPixel_ = false;
    bool isCacheForcedOff_ = false;
    Duration loadDelay_ = 500ms;
    Duration timeout_ = 20s;
    ScopedConnection delay_;
    ScopedConnection deadline_;
    HttpCall request_;
};

}
