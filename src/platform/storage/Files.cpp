#include "platform/storage/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace brimlux::inline platform {
namespace {

constexpr mode_t READ_WRITE_FOR_ALL = 0666;
constexpr qsizetype SLICE_BYTES = 2 << 20;

Error systemError(const char* action, const QString& path) {
    return {QString("Cannot %1 %2: %3").arg(action, path, qt_error_string(errno))};
}

class Descriptor {
public:
    Descriptor(const QByteArray& path, int flags)
        : number_(::open(path.constData(), flags | O_CLOEXEC, READ_WRITE_FOR_ALL)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(number_);
    }

    [[nodiscard]] bool isOpen() const { return number_ >= 0; }
    [[nodiscard]] int number() const { return number_; }

    [[nodiscard]] bool write(QByteArrayView bytes) {
        while (!bytes.isEmpty()) {
            const auto slice = static_cast<size_t>(std::min(bytes.size(), SLICE_BYTES));
            const ssize_t written = ::write(number_, bytes.data(), slice);
            if (written < 0 && errno != EINTR)
                return false;
            bytes = bytes.sliced(std::max<ssize_t>(written, 0));
            // Sets the disk to work on each slice's worth, however it came in pieces, while the next is
            // copied, which shortens the final sync.
            unstarted_ += std::max<ssize_t>(written, 0);
            if (unstarted_ >= SLICE_BYTES) {
                ::sync_file_range(number_, 0, 0, SYNC_FILE_RANGE_WRITE);
                unstarted_ = 0;
            }
        }
        return true;
    }

private:
    int number_;
    /// Written since the disk was last set to work on what came before.
    qsizetype unstarted_ = 0;
};

// One draft per folder, so that what a crash leaves behind is cleared by the next write and never piles up.
QByteArray draftIn(const QString& folder) {
    return QFile::encodeName(folder + "/.brimlux-draft");
}

}

bool fileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

Result<std::unique_ptr<QIODevice>> openFile(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    if (!fileExists(path) || !file->open(QIODevice::ReadOnly))
        return Error{"Cannot open " + path};
    return std::unique_ptr<QIODevice>(std::move(file));
}

Result<QByteArray> readFile(const QString& path, qint64 maxBytes) {
    const Result<std::unique_ptr<QIODevice>> opened = openFile(path);
    if (!opened)
        return opened.error();
    QIODevice& file = **opened;
    if (file.size() > maxBytes)
        return Error{path + " is too large"};
    // As many bytes as the file holds, asked for at once: reading to its end would double the buffer on the
    // way.
    QByteArray bytes;
    try {
        bytes = QByteArray(file.size(), Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        return Error{QString("Not enough memory to read %1").arg(path)};
    }
    const qint64 read = file.read(bytes.data(), bytes.size());
    if (read != bytes.size())
        return Error{QString("Cannot read %1: %2").arg(path, file.errorString())};
    return bytes;
}

Result<> replaceFile(const QString& path, QByteArrayView bytes) {
    return replaceFile(path, std::span(&bytes, 1));
}

Result<> replaceFile(const QString& path, std::span<const QByteArrayView> pieces) {
    return replaceFile(path, [pieces, next = std::size_t{0}]() mutable -> std::optional<QByteArrayView> {
        if (next == pieces.size())
            return std::nullopt;
        return pieces[next++];
    });
}

Result<> replaceFile(const QString& path, const std::function<std::optional<QByteArrayView>()>& nextPiece) {
    const QFileInfo named(path);
    const QFileInfo target(named.isSymLink() ? named.symLinkTarget() : path);
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    const QString folderPath = target.absolutePath();
    QDir().mkpath(folderPath);
    const Descriptor folder(QFile::encodeName(folderPath), O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen())
        return systemError("open the folder of", path);
    // Keeps a second running copy of the app off the draft, where the file system has locks.
    ::flock(folder.number(), LOCK_EX);

    const QByteArray draftName = draftIn(folderPath);
    ::unlink(draftName.constData());
    Descriptor draft(draftName, O_WRONLY | O_CREAT | O_EXCL);
    if (!draft.isOpen())
        return systemError("create", path);
    auto discardDraft = qScopeGuard([&] { ::unlink(draftName.constData()); });

    if (struct stat old{}; ::stat(targetName.constData(), &old) == 0)
        ::fchmod(draft.number(), old.st_mode & ACCESSPERMS);
    while (const std::optional<QByteArrayView> piece = nextPiece()) {
        if (!draft.write(*piece))
            return systemError("write", path);
    }
    if (::fsync(draft.number()) != 0)
        return systemError("sync", path);
    if (::rename(draftName.constData(), targetName.constData()) != 0)
        return systemError("replace", path);
    discardDraft.dismiss();

    // The new file is in place. Should this fail, a power cut can at worst bring the old one back.
    ::fsync(folder.number());
    return {};
}

Result<> removeFile(const QString& path) {
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        return systemError("remove", path);
    return {};
}

}
