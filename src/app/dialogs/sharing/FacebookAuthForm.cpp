/*
 * Stacks a white sheet, a spinner and a status line, and keeps the device's web view, if there is
 * one, aligned with the form at each layout.
 */
#include "app/dialogs/sharing/FacebookAuthForm.h"

#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"
#include "platform/device/Device.h"
#include "platform/device/WebView.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::app {
namespace {

constexpr double STATUS_WIDTH_SHARE = 0.65;
constexpr double STATUS_GAP = 10;

}

void FacebookAuthForm::build() {
    AuthForm::build();
    bg_ = add<BitmapNode>(SharedBitmaps::white());
    spinner_ = addSpinner();
    statusText_ = TextFields::getRegular(DeviceUtils::smallestFontSize(), BLACK, TextAlign::Center);
    statusText_->setWordWrap(true);
    statusText_->setAutoSize(true);
    addChild(statusText_);

    webView_ = Device::current().createWebView();
    if (webView_)
        removedFromStage.connect(*this, [this] { webView_->dismiss(); });
}

void FacebookAuthForm::initWebView() {
    // The form's own x is left out, as it may still be sliding in: at x = 400 the view port
    // already starts at the parent's 0. Without a parent there is no stage position to map to, so
    // nothing is set.
    if (webView_ && parent())
        webView_->setViewPort(parent()->stageTransform().mapRect(viewRect().translated(0, y())));
}

void FacebookAuthForm::setText(const QString& status) {
    statusText_->setText(status);
}

void FacebookAuthForm::updateLayout() {
    const QPointF center = viewRect().center();
    bg_->setGeometry(0, 0, viewWidth(), viewHeight());
    spinner_->setPosition(center);
    statusText_->setWidth(STATUS_WIDTH_SHARE * viewWidth());
    // Half the text's width is taken off the centre, so the width has to be set first.
    statusText_->setPosition(center.x() - statusText_->width() / 2,
                             center.y() + spinnerSide() / 2 + STATUS_GAP);
    initWebView();
}

}
