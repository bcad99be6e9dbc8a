/*
 * Fetches a page, waits for the reading time, then lets the visitor follow a link, dismiss the
 * view or stay.
 */
#include "driver/ScriptedWebView.h"

#include "platform/core/Timer.h"

#include <QRegularExpression>

namespace brimlux::tools {
namespace {

constexpr Duration READING_TIME = 300ms;

}

void ScriptedWebView::load(const QUrl& url) {
    // Replacing the visit drops the request and pause that the previous one owned. Followed links
    // go through goTo() and keep the same visit.
    visit_ = make<Object>();
    goTo(url);
}

void ScriptedWebView::goTo(const QUrl& url) {
    Navigation navigation{url};
    locationChanging.emit(navigation);
    // A listener may have hidden the view during the signal, which leaves no visit to own the
    // request.
    if (navigation.isPrevented || !visit_)
        return;
    const auto onResponse = [this, url](const Result<HttpResponse>& response) {
        if (response && response->isSuccess())
            after(READING_TIME, *visit_, [this, url, page = response->body] { read(url, page); });
        else
            loadFailed.emit();
    };
    HttpClient::current().send(HttpRequest::get(url), {*visit_, onResponse});
}

void ScriptedWebView::read(const QUrl& url, const QByteArray& page) {
    const QRegularExpressionMatch link = QRegularExpression("href=\"([^\"]*)\"").match(page);
    if (visitor_ == Visitor::Dismisses)
        dismiss();
    else if (visitor_ == Visitor::FollowsFirstLink && link.hasMatch())
        goTo(url.resolved(link.captured(1).replace("&amp;", "&")));
}

}
