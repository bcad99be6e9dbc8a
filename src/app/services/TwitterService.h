#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Result.h"

namespace brimlux::app {

struct TwitterServiceEvent : EventOf<TwitterServiceEvent> {
    static constexpr Type UPLOAD_COMPLETE{"uploadComplete"};
    static constexpr Type UPLOAD_FAILED{"uploadFailed"};
};

/// Takes any bytes. The error of a refusal is the host's own message.
Result<> readPhotoHostReply(const QByteArray& xml);

/// Tweets a picture through a photo host.
class TwitterService final : public EventDispatcher {
public:
    /// `media` is the path of a PNG file. The answer is a later `TwitterServiceEvent`.
    void uploadWithTwitPic(const QString& userName, const QString& password, const QString& status,
                           const QString& media);

    /// Why the last failed upload failed.
    [[nodiscard]] const QString& errorMessage() const { return errorMessage_; }

private:
    void finish(const Result<>& outcome);

    QString errorMessage_;
};

}
