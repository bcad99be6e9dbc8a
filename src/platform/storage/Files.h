#pragma once

#include "platform/core/Result.h"

#include <QByteArray>
#include <QIODevice>

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace brimlux::inline platform {

[[nodiscard]] bool fileExists(const QString& path);

/// An ordinary file, open to be read a piece at a time.
Result<std::unique_ptr<QIODevice>> openFile(const QString& path);

/// A file longer than `maxBytes` is an error, found before the memory is taken.
Result<QByteArray> readFile(const QString& path, qint64 maxBytes = qint64{1} << 30);

/// Writes a file, making its folder when that is missing. Whatever goes wrong, a crash or a power cut
/// included, the path then holds the old file or the new one, whole.
Result<> replaceFile(const QString& path, QByteArrayView bytes);
/// The same for content that lies in pieces, which saves joining them.
Result<> replaceFile(const QString& path, std::span<const QByteArrayView> pieces);
/// The same for content that is made as it is written, so that it never lies in memory whole. `nextPiece`
/// gives one piece after another, each valid until the next call, and nothing once the content is over.
Result<> replaceFile(const QString& path, const std::function<std::optional<QByteArrayView>()>& nextPiece);

/// A file that does not exist counts as removed.
Result<> removeFile(const QString& path);

}
