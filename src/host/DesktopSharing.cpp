/*
 * Composes a mail by writing the picture to a JPEG in the cache folder and starting `xdg-email`
 * with its path. Failures on the way travel up as a `Result` and reach the caller as
 * `MailOutcome::Failed`. The attachment stays on disk afterwards, and old ones are cleared when
 * the next is written.
 */
#include "host/DesktopSharing.h"

#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/graphics/Codecs.h"
#include "platform/storage/Files.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace brimlux::host {
namespace {

constexpr int JPEG_QUALITY = 95;
// A mail program reads an attachment only when the mail is sent, which may be after this run has ended.
constexpr int DAYS_TO_KEEP_ATTACHMENTS = 7;

// Goes by the time each folder was last modified: with a limit of 7 days, one from 8 days ago goes
// and one from 6 days ago stays. Links are passed over, so nothing they point to is removed.
void removeOldAttachments(const QDir& outbox) {
    const QDateTime limit = QDateTime::currentDateTime().addDays(-DAYS_TO_KEEP_ATTACHMENTS);
    for (const QFileInfo& folder :
         outbox.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (folder.lastModified() < limit)
            QDir(folder.filePath()).removeRecursively();
    }
}

/// Each goes into a folder of its own, which only the user can read.
Result<QString> writeAttachment(const Bitmap& picture) {
    // Encoded first, so a picture that cannot be encoded leaves no folder behind.
    const Result<QByteArray> jpeg = encodeJpeg(picture, JPEG_QUALITY);
    if (!jpeg)
        return jpeg.error();
    const QDir outbox(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/attachments");
    outbox.mkpath(".");
    removeOldAttachments(outbox);

    // Qt adds a random ending to "mail", so attachments that share one file name do not overwrite
    // each other.
    QTemporaryDir folder(outbox.filePath("mail"));
    if (!folder.isValid())
        return Error{folder.errorString()};
    const QString path = folder.filePath("Brimlux.jpg");
    if (const Result<> written = replaceFile(path, *jpeg); !written)
        return written.error();
    // Comes last: until here, leaving early deletes the folder along with anything half written.
    folder.setAutoRemove(false);
    return path;
}

}

// Looked up once, so a mail program installed later is found only by a new object.
DesktopSharing::DesktopSharing() : mailProgram_(OutsidePrograms::find("xdg-email")) {}

void DesktopSharing::composeMail(const QString& subject, const QString& body, const Bitmap& attachment,
                                 Callback<MailOutcome> ended) {
    const Result<QStringList> arguments =
        mailProgram_ ? mailArguments(subject, body, attachment) : Error{"There is no mail program"};
    if (!arguments) {
        TRACE << "[Mail] " << arguments.error().message;
        // Reported through `after`, so `ended` does not run inside `composeMail`.
        after(0ms, *this, [ended] { ended(MailOutcome::Failed); });
        return;
    }
    // Success means only that the program ended well. Whether the mail was sent is not known here,
    // hence `Saved`.
    programs_.run(*mailProgram_, *arguments, {*this, [ended](const Result<>& opened) {
                                                  ended(opened ? MailOutcome::Saved : MailOutcome::Failed);
                                              }});
}

Result<QStringList> DesktopSharing::mailArguments(const QString& subject, const QString& body,
                                                  const Bitmap& attachment) {
    const Result<QString> path = writeAttachment(attachment);
    if (!path)
        return path.error();
    // The program takes an empty value for a missing one.
    QStringList arguments{"--utf8", "--attach", *path};
    if (!subject.isEmpty())
        arguments << "--subject" << subject;
    if (!body.isEmpty())
        arguments << "--body" << body;
    return arguments;
}

}
