/*
 * Lays a web engine's page over the window and turns what the page reports into this view's
 * signals. A load hides the old page, then makes a new visit object that owns the callbacks handed
 * to the page, so dropping that object on hide silences them. The sheet belongs to the window and
 * is held here by a guarded pointer. The view port is stored in the view as well, so that it
 * outlasts one sheet and is given to the next.
 */
#include "host/DesktopWebView.h"

#include "host/PluginLoader.h"
#include "host/plugins/WebViewPlugin.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>

namespace brimlux::host {

class DesktopWebView::Sheet final : public QWidget {
public:
    Sheet(QWidget& window, std::unique_ptr<QWidget> page, const Callback<>& cancel)
        : QWidget(&window), page_(std::move(page)) {
        constexpr int MARGIN = 6;
        setAutoFillBackground(true);
        // Without this, clicks that the strip ignores would go on to the window and act on the
        // stage beneath.
        setAttribute(Qt::WA_NoMousePropagation);
        host_.setTextFormat(Qt::PlainText);
        strip_.setContentsMargins(2 * MARGIN, MARGIN, MARGIN, MARGIN);
        strip_.addWidget(&host_, 1);
        strip_.addWidget(&cancelButton_);
        column_.setContentsMargins({});
        column_.setSpacing(0);
        column_.addLayout(&strip_);
        column_.addWidget(page_.get(), 1);

        connect(&cancelButton_, &QPushButton::clicked, this, cancel);
        connect(&escape_, &QShortcut::activated, this, cancel);
        window.installEventFilter(this);
        setFocusProxy(page_.get());
    }

    // Encoded, so that letters of another script cannot pass for a familiar name.
    void showHostOf(const QUrl& address) { host_.setText(address.host(QUrl::FullyEncoded)); }

    void setViewPort(std::optional<QRectF> area) {
        viewPort_ = area;
        place();
    }

protected:
    bool eventFilter(QObject* /*window*/, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            place();
        // The window still has to handle its own resize.
        return false;
    }

    // Keys that the page leaves alone are not meant for the stage.
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }

private:
    // The area comes in device pixels: at a ratio of 2, 800 by 600 at (100, 40) becomes 400 by 300
    // at (50, 20). With no area the sheet covers the whole window.
    void place() {
        const double ratio = devicePixelRatioF();
        setGeometry(viewPort_ ? QRectF(viewPort_->topLeft() / ratio, viewPort_->size() / ratio).toRect()
                              : parentWidget()->rect());
    }

    std::optional<QRectF> viewPort_;
    QVBoxLayout column_{this};
    QHBoxLayout strip_;
    QLabel host_;
    QPushButton cancelButton_{"Cancel"};
    QShortcut escape_{Qt::Key_Escape, this};
    // Declared last, so it is destroyed first and leaves the sheet's children before Qt deletes
    // those.
    std::unique_ptr<QWidget> page_;
};

DesktopWebView::~DesktopWebView() {
    hide();
}

void DesktopWebView::setViewPort(std::optional<QRectF> area) {
    viewPort_ = area;
    if (sheet_)
        sheet_->setViewPort(area);
}

void DesktopWebView::load(const QUrl& url) {
    hide();
    visit_ = make<Object>();
    const Callback<> fail(*visit_, [this] { loadFailed.emit(); });
    const Result<WebViewPlugin*> engine = PluginLoader::load<WebViewPlugin>();
    if (!engine) {
        TRACE << "[WebView] " << engine.error().message;
        // Deferred, so that the failure is heard only after load has returned.
        after(0ms, *visit_, fail);
        return;
    }

    const Callback<Navigation&> ask(*visit_,
                                    [this](Navigation& navigation) { locationChanging.emit(navigation); });
    const auto allows = [ask](const QUrl& address) {
        Navigation navigation{address, !ask};
        ask(navigation);
        return !navigation.isPrevented;
    };
    // The sheet is still null while the engine opens the page, hence the check.
    const Callback<const QUrl&> name(*visit_, [this](const QUrl& address) {
        if (sheet_)
            sheet_->showHostOf(address);
    });
    const Callback<> cancel(*visit_, [this] { dismiss(); });
    sheet_ = std::make_unique<Sheet>(window_, (*engine)->open(url, {allows, name, fail}), cancel).release();
    sheet_->showHostOf(url);
    sheet_->setViewPort(viewPort_);
    sheet_->show();
    sheet_->setFocus();
}

void DesktopWebView::hide() {
    // Comes before the early return, since a failed load leaves a visit without a sheet.
    visit_.reset();
    if (!sheet_)
        return;
    sheet_->hide();
    // The page may be in the middle of telling this view something.
    sheet_->deleteLater();
    // Deletion waits for the event loop, so the pointer would not be null by itself yet.
    sheet_.clear();
    window_.setFocus();
}

}
