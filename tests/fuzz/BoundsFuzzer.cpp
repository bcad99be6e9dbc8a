// Any bytes as a picture file, opened as the app opens a photograph: kept at most 2048 pixels on its long
// side, and otherwise refused only by the decoders' own limits. So the largest pictures that a file may
// claim are read here, with what they grow into: the canvas of a GIF, the whole picture that an interlaced
// PNG or GIF and a lossless WebP need, a progressive JPEG's coefficients, reducers as wide as any picture,
// and the time that a decoder may take. Each input may take seconds.
//
// What a decoder holds is counted twice: the heap by the allowance, and the pages that it touches, mapped
// ones too, by the peak of the resident memory, which the kernel counts afresh for each input.

#include "Fuzzer.h"
#include "platform/graphics/Codecs.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

#include <cstdint>

namespace brimlux::fuzz {
namespace {

/// The app's own cap on a photograph that it opens.
constexpr int KEPT_LONG_SIDE = 2048;
constexpr std::int64_t MIB = std::int64_t{1} << 20;
/// Any decoder at its largest: a progressive JPEG's coefficients, 192 MiB, with libjpeg's 64 MiB of working
/// memory and the kept picture, 16 MiB. What the sanitizer adds is on top: its shadow, an eighth of what is
/// touched, and the freed blocks that it keeps, which it is told to keep few of.
constexpr std::int64_t MOST_HELD = 320 * MIB;
constexpr std::int64_t MOST_RESIDENT = MOST_HELD + MOST_HELD / 8 + 64 * MIB;

/// The most memory that the process has had resident since `resetResidentPeak`, in bytes, or -1.
std::int64_t residentPeak() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().chopped(3).trimmed().toLongLong() * 1024;
    }
    return -1;
}

/// The resident memory now, in bytes, or -1.
std::int64_t resident() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

/// Starts the kernel's peak of resident memory again from what is resident now.
bool resetResidentPeak() {
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

}

const Allowance ALLOWANCE{.perInputByte = 64, .besides = MOST_HELD};

void consume(const QByteArray& input) {
    // For the plugins that read GIF and WebP.
    static int argc = 1;
    static char name[] = "fuzz_bounds";
    static char* argv[] = {name, nullptr};
    static const QCoreApplication APPLICATION(argc, argv);
    static const bool CAN_MEASURE = resetResidentPeak() && residentPeak() > 0;

    const std::int64_t before = CAN_MEASURE && resetResidentPeak() ? resident() : -1;
    const Result<Ref<Bitmap>> picture = decodePicture(input, {.maxLongSide = KEPT_LONG_SIDE});
    if (before >= 0)
        require(residentPeak() - before <= MOST_RESIDENT, "the decoder's resident memory stays bounded");
    if (picture)
        require(std::max((*picture)->width(), (*picture)->height()) <= KEPT_LONG_SIDE, "the picture is kept");
}

}

extern "C" const char* __asan_default_options() {
    // Freed blocks are kept to catch a late use; many large ones would be counted as resident.
    return "quarantine_size_mb=32";
}
