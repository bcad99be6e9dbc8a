// Draws the art that is grainy, repeating or computed, and lists it in a resource file for the build.

#include "art/Catalogue.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QtConcurrentMap>

#include <atomic>

using namespace brimlux::tools;

namespace {

// Empty bytes count as a failure, so artwork that yields nothing fails the run instead of leaving
// a blank file. The order matters: the folder has to exist before open, and QSaveFile replaces the
// target only at commit, so a short write leaves an earlier file as it was.
bool write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    const bool isWritten = !bytes.isEmpty() && QDir().mkpath(QFileInfo(path).path()) &&
                           file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                           file.commit();
    if (!isWritten)
        qCritical("Could not make %s", qPrintable(path));
    return isWritten;
}

QByteArray resourceList(const Catalogue& catalogue) {
    QString list = "<RCC><qresource prefix=\"/generated\">\n";
    for (const Artwork& artwork : catalogue) {
        for (const QString& path : {artwork.path, artwork.miniaturePath}) {
            if (!path.isEmpty())
                list += "<file>" + path + "</file>\n";
        }
    }
    return (list + "</qresource></RCC>\n").toUtf8();
}

}

int main(int argc, char** argv) {
    // Has to be set before the application object exists, because Qt picks its platform plugin
    // there; this one needs no display.
    qputenv("QT_QPA_PLATFORM", "minimal");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4) {
        qCritical("Usage: generate_art PHOTOGRAPH MOTIF_FOLDER OUTPUT_FOLDER");
        return EXIT_FAILURE;
    }
    QDir::addSearchPath("motifs", arguments[2]);
    const QDir output(arguments[3]);

    Catalogue catalogue;
    addTextures(catalogue);
    addFrames(catalogue);
    addPatterns(catalogue);
    addInterfacePictures(catalogue, arguments[1]);

    // Shared by the worker threads of blockingMap, hence atomic. A failure does not stop the other
    // artworks, so one run reports each picture that failed.
    std::atomic<bool> isComplete = true;
    QtConcurrent::blockingMap(catalogue, [&](const Artwork& artwork) {
        const QByteArray bytes = artwork.make();
        if (!write(output.filePath(artwork.path), bytes))
            isComplete = false;
        // Made from the bytes just produced, so the artwork is not drawn twice.
        if (!artwork.miniaturePath.isEmpty() &&
            !write(output.filePath(artwork.miniaturePath), miniature(artwork.miniaturePath, bytes)))
            isComplete = false;
    });
    // The workers are done by now, and the list is written only if the pictures it names all were.
    return isComplete && write(output.filePath("index.qrc"), resourceList(catalogue)) ? EXIT_SUCCESS
                                                                                      : EXIT_FAILURE;
}
