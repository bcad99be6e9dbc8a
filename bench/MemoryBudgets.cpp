// Resident memory. The real programs are measured, each in a process of its own, because this one carries
// the yardsticks' libraries and whatever earlier budgets have left in its heap.

#include "Fixtures.h"
#include "platform/core/Memory.h"
#include "platform/graphics/Codecs.h"
#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace brimlux::bench {
namespace {

constexpr double KIB_PER_MIB = 1024;
constexpr int CAMERA_QUALITY = 92;

/// One round of edits, each of which is applied. What makes the picture smaller is undone.
constexpr const char* EDITS[]{
    "tap Edits\ntap AutoFix\ntap Apply",
    "tap Crop\ndrag 0.5 0.5 0.55 0.55\ntap Apply\ntap @undoButton",
    "tap Straighten\ndrag 0.8 0.5 0.8 0.6\ntap Apply\ntap @undoButton",
    "tap Brightness\nslide 0.55 Brightness\ntap Apply",
    "tap Color\nslide 0.6 Hue\ntap Apply",
    "tap Teeth Whitener\ndrag 0.3 0.3 0.5 0.4\ntap Apply",
    "tap Blemishes\ntouch 0.4 0.4\ntap Apply",
    "tap Red Eye\ntouch 0.6 0.4\ntap Apply",
    "tap Focal Point\ndrag 0.5 0.5 0.3 0.6\ntap Apply",
    "tap Tilt & Shift\ndrag 0.5 0.5 0.5 0.4\ntap Apply",
    "tap Fish Eye\nslide 0.6 Size\ntap Apply",
    "tap Sharpness\nslide 0.3 Sharpness\ntap Apply",
    "tap Rotate\ntap @rotateRight\ntap @rotateRight\ntap Apply",
    "tap Extras\ntap Sketch\ndrag 0.2 0.2 0.8 0.5 0.2 0.8\ntap Apply",
    "tap Image Layer\ntap Apply\ntap Apply",
    "tap Text\ntap Apply",
    "tap Meme Maker\ntap Apply",
    "tap Speech\ntap @tile1\ntap Apply",
    "tap Colorize\nslide 0.6 Red\ntap Apply",
    "tap Pointers\ntap @tile1\ntap Apply",
    "tap Filters\ntap Lomo\nslide 0.4 Amount\ntap Apply",
    "tap Filters\ntap Textures\nslide 0.4 Strength\ntap Apply",
    "tap Filters\ntap Noise\nslide 0.3 Strength\ntap Apply",
    "tap Frames\ntap Colors & Patterns\ntap Patterns\ntap Apply",
    "tap Frames\ntap Polaroid\ntap Apply\ntap @undoButton",
};

/// Runs a command, beside the built programs and with `home` as the user's, that ends by printing a number
/// of kibibytes to its standard error.
double mebibytesReportedBy(const QString& command, const QTemporaryDir& home) {
    QProcessEnvironment environment;
    environment.insert("PATH", QCoreApplication::applicationDirPath() + ':' + qEnvironmentVariable("PATH"));
    environment.insert("HOME", home.path());
    environment.insert("LANG", "C.UTF-8");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());
    process.start("sh", {"-c", command});
    process.waitForFinished(-1);

    const QByteArray report = process.readAllStandardError().trimmed();
    const double kibibytes = report.split('\n').back().toDouble();
    if (process.exitCode() != 0 || kibibytes <= 0)
        qFatal("%s failed: %s", qPrintable(command), report.constData());
    return kibibytes / KIB_PER_MIB;
}

double idleWindow() {
    // The settings are stored at the end of start-up; the opening animations are over some seconds later.
    return mebibytesReportedBy(R"sh(xvfb-run -a -s '-screen 0 1920x1080x24' timeout 60 sh -c '
        brimlux & app=$!
        until [ -n "$(find . -name data.amf)" ]; do sleep 0.2; done
        sleep 5
        awk "/^VmRSS/ { print \$2 }" /proc/$app/status >resident
        kill $app' && cat resident >&2)sh",
                               QTemporaryDir());
}

double peakOfEdits(std::size_t count) {
    const QByteArray pick = "pick photo.png\n";
    QByteArray script = pick + "tap @imageButton\ntap Gallery\n";
    for (std::size_t index = 0; index < count; ++index)
        script += pick + EDITS[index % std::size(EDITS)] + '\n';

    const QTemporaryDir home;
    std::ignore = *replaceFile(home.filePath("photo.png"), *encodePng(*photograph()));
    std::ignore = *replaceFile(home.filePath("edits"), script);
    // How the heap happens to fall apart can cost a run one more picture, which is as much as growth is
    // allowed.
    const QString command = "env time -f %M brimlux-drive --device desktop --no-prompts edits";
    return std::min(mebibytesReportedBy(command, home), mebibytesReportedBy(command, home));
}

/// A line of /proc/self/status, in kibibytes.
double statusKibibytes(const QByteArray& key) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        qFatal("Cannot read the process status");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').front().toDouble();
    }
    qFatal("No %s in the process status", key.constData());
}

/// How far `work` lifts this process's resident memory at its peak. Free memory goes back to the system
/// first, so that the work cannot reuse pages that are already resident.
double peakAddedBy(const std::function<void()>& work) {
    giveBackFreeMemory();
    QFile clearRefs("/proc/self/clear_refs");
    // "5" resets the high-water mark to what is resident now.
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        qFatal("Cannot reset the peak of resident memory");
    clearRefs.close();
    const double before = statusKibibytes("VmRSS");
    work();
    return (statusKibibytes("VmHWM") - before) / KIB_PER_MIB;
}

/// From the file on disk to the picture that the editor keeps, as opening a photograph goes.
double peakOfDecoding() {
    const QTemporaryDir folder;
    const QString path = folder.filePath("camera.jpg");
    std::ignore = *replaceFile(path, *encodeJpeg(*photograph(TWELVE_MEGAPIXELS), CAMERA_QUALITY));
    double least = std::numeric_limits<double>::max();
    for (int round = 0; round < 3; ++round) {
        least = std::min(least, peakAddedBy([&] {
                             QFile file(path);
                             std::ignore = file.open(QIODevice::ReadOnly);
                             std::ignore = *decodePicture(file, {.maxLongSide = WORKING_SIZE.width()});
                         }));
    }
    return least;
}

/// The peak of the app that runs `script`, in a home of its own that holds `photo` as camera.jpg.
double peakOfDriving(const QByteArray& script, const QByteArray& photo) {
    const QTemporaryDir home;
    std::ignore = *replaceFile(home.filePath("camera.jpg"), photo);
    std::ignore = *replaceFile(home.filePath("script"), script);
    return mebibytesReportedBy("env time -f %M brimlux-drive --device desktop --no-prompts script", home);
}

/// How far opening a camera's photograph lifts the whole app's peak above that of the app that idles as long.
double peakOfOpening() {
    const QByteArray photo = *encodeJpeg(*photograph(TWELVE_MEGAPIXELS), CAMERA_QUALITY);
    const QByteArray wait = "wait 3000\n";
    const QByteArray opening = "pick camera.jpg\ntap @imageButton\ntap Gallery\n" + wait;
    const auto least = [&](const QByteArray& script) {
        return std::min(peakOfDriving(script, photo), peakOfDriving(script, photo));
    };
    return least(opening) - least(wait);
}

double openedPicture() {
    return WORKING_SIZE.width() * WORKING_SIZE.height() * sizeof(Argb) / KIB_PER_MIB / KIB_PER_MIB;
}

std::vector<Budget> budgets() {
    const Contender peak = measuredOnce("the peak of 200 edits", [] { return peakOfEdits(200); });
    return {
        {measuredOnce("the window without a picture", idleWindow), {allowance(60)}},
        {peak, {allowance(300)}},
        {peak, {measuredOnce("of the first 100", [] { return peakOfEdits(100); })}, 1.05},
        {measuredOnce("decoding 12 megapixels, at its peak", peakOfDecoding),
         {{"the opened picture", openedPicture, "MiB"}},
         1.5},
        {measuredOnce("opening 12 megapixels, above idle", peakOfOpening),
         {{"the opened picture", openedPicture, "MiB"}},
         1.5},
    };
}

const BudgetTable TABLE{"memory", budgets};

}
}
