/*
 * Passes every hand-over through take(), which keeps the picture and emits the texts; mail and
 * Instagram also call back after a pause.
 */
#include "driver/ScriptedSharing.h"

#include "platform/core/Timer.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::tools {
namespace {

constexpr Duration ANSWER_DELAY = 50ms;

}

void ScriptedSharing::composeMail(const QString& subject, const QString& body, const Bitmap& attachment,
                                  Callback<MailOutcome> ended) {
    take("mail", {subject, body}, &attachment);
    // The outcome is read when the pause ends, so it can still be set after the composer opens.
    after(ANSWER_DELAY, *this, [this, ended] { ended(mailOutcome); });
}

void ScriptedSharing::showTweetSheet(const QString& text, const Bitmap* picture) {
    take("tweet", {text}, picture);
}

void ScriptedSharing::showShareSheet(const QString& subject, const QString& message, const Bitmap& picture) {
    take("share", {subject, message}, &picture);
}

void ScriptedSharing::share(const Bitmap& picture, const QString& caption, Callback<> taken) {
    take("instagram", {caption}, &picture);
    after(ANSWER_DELAY, *this, std::move(taken));
}

void ScriptedSharing::take(const QString& kind, QStringList texts, const Bitmap* picture) {
    // Copied before the signal goes out, so listeners already see this picture, or null in place
    // of an earlier one.
    lastPicture_ = picture ? picture->clone() : nullptr;
    // A caption "Hi" with a 640 by 480 picture gives "Hi | 640x480".
    if (picture)
        texts << QString("%1x%2").arg(picture->width()).arg(picture->height());
    handedOver.emit(kind, texts.join(" | "));
}

}
