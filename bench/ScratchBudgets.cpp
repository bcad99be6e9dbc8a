// Rewriting the scratch file, which holds up the interface after every edit, against the disk itself.

#include "Fixtures.h"
#include "app/data/ScratchData.h"

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace brimlux::bench {
namespace {

void writeSynced(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    file.write(bytes);
    ::fsync(file.handle());
}

std::vector<Budget> budgets() {
    // In the working folder, because the temporary one may lie in memory, where syncing is free.
    const auto folder = std::make_shared<QTemporaryDir>("scratch-budget");
    const auto picture =
        Bitmap::fromImage(photograph()->image().convertedTo(QImage::Format_ARGB32_Premultiplied));
    const QByteArray bytes(picture->image().sizeInBytes(), 'x');
    const auto rewrite = timed("rewriting the scratch file", [=] {
        std::ignore = app::ScratchData::write(folder->filePath("scratch.dat"), *picture);
    });
    return {
        {rewrite, {timed("a synced write", [=] { writeSynced(folder->filePath("plain"), bytes); })}, 1.5}};
}

const BudgetTable TABLE{"scratch", budgets};

}
}
