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
        std::function<void()> loadFailed;
    };

    /// A widget that shows the page. Nothing of the visit is written to disk.
    [[nodiscard]] virtual std::unique_ptr<QWidget> open(const QUrl& url, Listener listener) = 0;
};

}
