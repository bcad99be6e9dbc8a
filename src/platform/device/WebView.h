#pragma once

#include "platform/core/Signal.h"

#include <QRectF>
#include <QUrl>

#include <optional>

namespace brimlux::inline platform {

/// A web page laid over the stage, above every node. It shows nothing and costs nothing until `load`.
class WebView : public Object {
public:
    /// An address that the page is about to go to.
    struct Navigation {
        QUrl url;
        bool isPrevented = false;
    };

    /// In stage units; none is the whole stage.
    virtual void setViewPort(std::optional<QRectF> area) = 0;
    /// Puts the view on the screen.
    virtual void load(const QUrl& url) = 0;
    /// Takes the view off the screen; it says nothing more until the next `load`.
    virtual void hide() = 0;

    /// Does what the user's way out does.
    void dismiss() {
        hide();
        dismissed.emit();
    }

    Signal<Navigation&> locationChanging;
    /// Never sent within `load`.
    Signal<> loadFailed;
    Signal<> dismissed;
};

}
