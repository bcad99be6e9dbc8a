/*
 * Keeps each secret in a file of its own; read() fetches the file at once but answers from a
 * timer, with no value when reading fails.
 */
#include "driver/ScriptedSecrets.h"

#include "platform/core/Timer.h"
#include "platform/storage/Files.h"

#include <QUrl>

namespace brimlux::tools {

void ScriptedSecrets::read(const QString& key, Answer answer) {
    const Result<QByteArray> stored = readFile(pathOf(key));
    after(0ms, *this,
          [answer, secret = stored ? std::optional(QString(*stored)) : std::nullopt] { answer(secret); });
}

void ScriptedSecrets::write(const QString& key, const QString& secret) {
    std::ignore = replaceFile(pathOf(key), secret.toUtf8());
}

void ScriptedSecrets::remove(const QString& key) {
    std::ignore = removeFile(pathOf(key));
}

QString ScriptedSecrets::pathOf(const QString& key) const {
    // Encoding turns the key "a/b" into the single file name "a%2Fb", so no key needs a subfolder.
    return folder_ + '/' + QUrl::toPercentEncoding(key);
}

}
