#include "host/plugins/WebViewPlugin.h"

#include <QLoggingCategory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <unistd.h>

namespace brimlux::host {
namespace {

class Page final : public QWebEnginePage {
public:
    Page(QWebEngineProfile& profile, WebViewPlugin::Listener listener)
        : QWebEnginePage(&profile), listener_(std::move(listener)) {
        connect(this, &QWebEnginePage::urlChanged, this, listener_.addressChanged);
        connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& load) {
            if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                listener_.loadFailed();
        });
        connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { listener_.loadFailed(); });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool isMainFrame) override {
        return !isMainFrame || listener_.allowsNavigation(url);
    }

    // A page's messages may quote its address, and with it a secret.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel /*level*/, const QString& /*message*/,
                                  int /*line*/, const QString& /*source*/) override {}

private:
    WebViewPlugin::Listener listener_;
};

class View final : public QWebEngineView {
public:
    View(QWebEngineProfile& profile, WebViewPlugin::Listener listener) : page_(profile, std::move(listener)) {
        setPage(&page_);
        setContextMenuPolicy(Qt::NoContextMenu);
    }

private:
    Page page_;
};

/// The engine's start-up report describes its GPU context, and in Qt 6.4 crashes when there is none. A
/// filter, unlike a rule, cannot be overridden from the environment.
void silenceStartUpReport() {
    static QLoggingCategory::CategoryFilter byRules = nullptr;
    byRules = QLoggingCategory::installFilter([](QLoggingCategory* category) {
        if (byRules)
            byRules(category);
        if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0) {
            category->setEnabled(QtDebugMsg, false);
            category->setEnabled(QtInfoMsg, false);
        }
    });
}

class WebEnginePlugin final : public WebViewPlugin {
public:
    WebEnginePlugin() {
        // Drawing on the GPU takes a context made at the program's start, which every run would pay for.
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");
        silenceStartUpReport();
        // The engine refuses to start its sandbox as root.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }

    // The default profile is off the record, and lets a second page of the run find the user signed in.
    std::unique_ptr<QWidget> open(const QUrl& url, Listener listener) override {
        auto view = std::make_unique<View>(*QWebEngineProfile::defaultProfile(), std::move(listener));
        view->load(url);
        return view;
    }
};

}
}

BRIMLUX_EXPORT_PLUGIN(brimlux::host::WebEnginePlugin)
