/*
 * Uploads a picture with a status text to a photo host and turns every result into one event. The
 * file is read, sent as a multipart form and the XML reply judged by readPhotoHostReply; finish
 * then records an error and dispatches.
 */
#include "app/services/TwitterService.h"

#include "lib/data/BuildSettings.h"
#include "platform/core/Timer.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Files.h"

#include <QXmlStreamReader>

namespace brimlux::app {
namespace {

constexpr qint64 MAX_REPLY_BYTES = 64 << 10;
constexpr Duration UPLOAD_TIMEOUT = 120s;

Result<> outcomeOf(const Result<HttpResponse>& response) {
    if (!response)
        return response.error();
    // The body is read before the status code is considered, so that a refusal keeps the host's
    // own message. An accepting body with status 500 still fails, as "HTTP status 500".
    Result<> outcome = readPhotoHostReply(response->body);
    if (outcome && !response->isSuccess())
        return Error{QString("HTTP status %1").arg(response->status)};
    return outcome;
}

}

Result<> readPhotoHostReply(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    std::optional<QString> status;
    std::optional<QString> message;
    while (!reader.atEnd()) {
        // A reply has no use for entities, which can unfold to any size.
        if (reader.readNext() == QXmlStreamReader::DTD)
            return Error{"The reply declares a document type"};
        if (!reader.isStartElement())
            continue;
        // The first element is the root and supplies the status. A missing attribute reads as an
        // empty string, which still counts as found, so no later element can stand in for it.
        if (!status)
            status = reader.attributes().value("status").toString();
        else if (!message && reader.name() == u"err")
            message = reader.attributes().value("msg").toString();
    }
    // Checked after the whole text is read: a reply that breaks off after a root saying "ok" is
    // refused.
    if (reader.hasError())
        return Error{"The reply is not XML"};
    if (status != "ok")
        return Error{message.value_or(QString())};
    return {};
}

void TwitterService::uploadWithTwitPic(const QString& userName, const QString& password,
                                       const QString& status, const QString& media) {
    const Result<QByteArray> picture = readFile(media);
    if (!picture) {
        // Reported through a timer, so that a caller hears of an unreadable file after this call
        // has returned, as with a network answer.
        after(0ms, *this, [this, error = picture.error()] { finish(error); });
        return;
    }
    HttpRequest request =
        HttpRequest::postMultipart(withPath(BuildSettings::current().photoHostUrl, "api/uploadAndPost"),
                                   {{"username", userName}, {"password", password}, {"message", status}},
                                   {"media", media.section('/', -1), "image/png", *picture});
    request.carriesSecret = true;
    request.timeout = UPLOAD_TIMEOUT;
    request.maxResponseBytes = MAX_REPLY_BYTES;
    HttpClient::current().send(
        request, {*this, [this](const Result<HttpResponse>& response) { finish(outcomeOf(response)); }});
}

void TwitterService::finish(const Result<>& outcome) {
    // Stored before the event so that listeners can read it. A success leaves the previous message
    // in place.
    if (!outcome)
        errorMessage_ = outcome.error().message;
    dispatch(TwitterServiceEvent{outcome ? TwitterServiceEvent::UPLOAD_COMPLETE
                                         : TwitterServiceEvent::UPLOAD_FAILED});
}

}
