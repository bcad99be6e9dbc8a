// Lays out every embedded drawing and picture for review: one sheet per folder of art.

#include "platform/core/Runtime.h"
#include "platform/display/ArtClip.h"
#include "platform/display/Rendering.h"
#include "platform/graphics/Bitmap.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QPainter>

#include <array>
#include <map>

namespace brimlux::tools {
namespace {

// In pixels. A cell shows its piece large and small, on each backdrop side by side, over its name.
constexpr int LARGE = 128;
constexpr int SMALL = 24;
constexpr int GAP = 8;
constexpr int CAPTION_HEIGHT = 22;
// 144 by 176: the large square above the small one, with a gap around and between them.
constexpr QSize PANEL{LARGE + 2 * GAP, LARGE + SMALL + 3 * GAP};
// Short of white, so that icons which are drawn white for tinting still show.
constexpr std::array<QRgb, 2> BACKDROPS{0xE8E9EB, 0x141517};
// 296 by 198: two panels side by side, one gap that parts the cell from its right neighbour, and
// the caption below.
constexpr QSize CELL{PANEL.width() * int{BACKDROPS.size()} + GAP, PANEL.height() + CAPTION_HEIGHT};
constexpr int COLUMNS = 6;

// Fits the piece into a square of the given side and keeps its proportions, enlarging small ones:
// 200 by 100 at side 128 becomes 128 by 64. Drawings are rasterized at the final size rather than
// scaled as pixels, so both sizes stay sharp.
QImage render(const QString& path, int side) {
    if (!path.endsWith(".svg"))
        return QImage(path).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const Ref<ArtClip> clip = ArtClip::load(path);
    return rasterize(*clip, clip->bounds().size().scaled(side, side, Qt::KeepAspectRatio).toSize())->image();
}

void drawCell(QPainter& painter, QPoint corner, const QString& path) {
    const QImage large = render(path, LARGE);
    const QImage small = render(path, SMALL);
    QRect panel(corner, PANEL);
    for (const QRgb backdrop : BACKDROPS) {
        painter.fillRect(panel, QColor(backdrop));
        const QPoint inset = panel.topLeft() + QPoint(GAP, GAP);
        // Centres the piece in its square; one of 128 by 64 moves down by 32.
        painter.drawImage(inset + QPoint(LARGE - large.width(), LARGE - large.height()) / 2, large);
        painter.drawImage(inset + QPoint((LARGE - small.width()) / 2, LARGE + GAP), small);
        panel.translate(PANEL.width(), 0);
    }
    // The caption spans both panels. baseName() stops at the first dot, so "a.b.svg" is labelled
    // "a".
    painter.drawText(QRect(corner + QPoint(0, PANEL.height()), QSize(CELL.width(), CAPTION_HEIGHT)),
                     Qt::AlignCenter, QFileInfo(path).baseName());
}

QImage layOut(const QStringList& paths) {
    // Rounds up, so that a last row which is not full still gets its height: 13 pieces need 3
    // rows.
    const int rows = (static_cast<int>(paths.size()) + COLUMNS - 1) / COLUMNS;
    QImage sheet(COLUMNS * CELL.width(), rows * CELL.height(), QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    QPainter painter(&sheet);
    // Fills row by row: piece 8 lands in column 2 of row 1, at 592, 198.
    for (int i = 0; i < paths.size(); ++i)
        drawCell(painter, {i % COLUMNS * CELL.width(), i / COLUMNS * CELL.height()}, paths[i]);
    return sheet;
}

std::map<QString, QStringList> artByKind() {
    std::map<QString, QStringList> kinds;
    for (const char* root : {":/art", ":/generated"}) {
        QDirIterator files(root, {"*.svg", "*.png", "*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file = files.nextFileInfo();
            // Keyed by the innermost folder name alone, so folders of the same name under both
            // roots share a sheet.
            kinds[file.dir().dirName()].append(file.filePath());
        }
    }
    // Sorted by full path, so the order on a sheet does not depend on how the folders are walked.
    for (auto& [kind, paths] : kinds)
        paths.sort();
    return kinds;
}

bool writeSheets(const QDir& folder) {
    const Runtime runtime;
    for (const auto& [kind, paths] : artByKind()) {
        const QString file = folder.filePath(kind + ".png");
        // Creates the target folder if needed. The first failure stops the run, and sheets saved
        // before it remain.
        if (!folder.mkpath(".") || !layOut(paths).save(file)) {
            qCritical("Cannot write %s", qPrintable(file));
            return false;
        }
    }
    return true;
}

}
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed although no window opens, since drawing the captions uses its fonts.
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program name counts as the first argument, so exactly one folder is accepted.
    if (arguments.size() != 2) {
        qCritical("Usage: contact_sheets <folder>");
        return EXIT_FAILURE;
    }
    return brimlux::tools::writeSheets(QDir(arguments[1])) ? EXIT_SUCCESS : EXIT_FAILURE;
}
