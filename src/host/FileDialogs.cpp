/*
 * Opens the file dialogs without waiting for them; each answer arrives through a callback, as a
 * path or as nothing when the user cancels. Picking a picture also moves the folder in which later
 * dialogs start.
 */
#include "host/FileDialogs.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace brimlux::host {
namespace {

/// Shows a dialog that belongs to the window and deletes itself once it has answered.
void ask(std::unique_ptr<QFileDialog> owned, std::function<void(const std::optional<QString>&)> answer) {
    QFileDialog* dialog = owned.release();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is its own context, so the connection and the stored answer go when it does.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, answer = std::move(answer)](int outcome) {
        // A cancelled dialog may still have a file selected, so the outcome is checked too.
        const QStringList files = dialog->selectedFiles();
        answer(outcome == QDialog::Accepted && !files.isEmpty() ? std::optional(files.front())
                                                                : std::nullopt);
    });
    dialog->open();
}

}

FileDialogs::FileDialogs(QWidget& window)
    : window_(window), pictureFolder_(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)) {
    if (!QFileInfo::exists(pictureFolder_))
        pictureFolder_ = QDir::homePath();
}

void FileDialogs::requestPermission(Callback<bool> answered) {
    // Queued, so that the caller is answered after this returns, as with a real prompt.
    QMetaObject::invokeMethod(
        &window_, [answered = std::move(answered)] { answered(true); }, Qt::QueuedConnection);
}

void FileDialogs::pick(PathCallback picked) {
    auto dialog = std::make_unique<QFileDialog>(&window_, "Open Image", pictureFolder_);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(
        {"Pictures (*.jpg *.jpeg *.png *.gif *.webp *.JPG *.JPEG *.PNG *.GIF *.WEBP)", "All files (*)"});
    ask(std::move(dialog), [this, picked = std::move(picked)](const std::optional<QString>& path) {
        if (path)
            pictureFolder_ = QFileInfo(*path).absolutePath();
        picked(path);
    });
}

void FileDialogs::browseForSave(const QString& title, const QString& suggestedPath, PathCallback chosen) {
    const QFileInfo suggestion(suggestedPath);
    auto dialog = std::make_unique<QFileDialog>(&window_, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // With "art.png" suggested, a typed "photo" is saved as "photo.png".
    dialog->setDefaultSuffix(suggestion.suffix());
    // A bare name such as "art.png" has no folder of its own and opens in the picture folder.
    dialog->setDirectory(suggestion.isAbsolute() && suggestion.dir().exists() ? suggestion.absolutePath()
                                                                              : pictureFolder_);
    dialog->selectFile(suggestion.fileName());
    ask(std::move(dialog), std::move(chosen));
}

}
