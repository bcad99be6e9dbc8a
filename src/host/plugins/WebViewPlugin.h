#pragma once

#include "host/plugins/Plugin.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

namespace brimlux::host {

/// The web engine.
class WebViewPlugin : public Plugin {
public:
    static constexpr const char* NAME = "webview";

    struct Listener {
        /// Asked before the page goes to an address, redirections included.
        std::function<bool(const QUrl&)> allowsNavigation;
        /// The address of what is on show, which a navigation changes only once it has arrived.
        std::function<void(const QUrl&)> addressChanged;
        std::function<void()> loadFailed;
    };

    /// A widget that shows the page. Nothing of the visit is written to disk.
    [[nodiscard]] virtual std::unique_ptr<QWidget> open(const QUrl& url, Listener listener) = 0;
};

}
