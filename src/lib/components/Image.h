#pragma once

#include "platform/core/Duration.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/Container.h"
#include "platform/net/HttpClient.h"

namespace brimlux::inline lib {

/// Shows one picture, given or loaded from a URL, fitted into a rectangle.
class Image : public Container {
public:
    explicit Image(QString source = {}) : source_(std::move(source)) {}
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

    /// Null while nothing is shown.
    [[nodiscard]] Ref<Bitmap> bitmapData() const;
    /// Shows the picture itself, not a copy. A side of the view that is not set yet takes the picture's.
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
    void load();
    void onLoaded(const Result<HttpResponse>& response);
    void onTimedOut();
    void onRemovedFromStage();

    QString source_;
    Ref<BitmapNode> bitmap_;
    QSizeF size_{-1, -1};
    bool clipsEdges_ = true;
    bool isCentered_ = true;
    Duration loadDelay_ = 500ms;
    Duration timeout_ = 20s;
    ScopedConnection delay_;
    ScopedConnection deadline_;
    HttpCall request_;
};

}
