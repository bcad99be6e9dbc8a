// The Facebook photo browser against a hostile Graph server: what it keeps resident, and how soon the photo
// grid is filled. Each browse is a process of its own, `brimlux-facebook-drive`, which carries the server
// too; the server holds a few mebibytes of answers.

#include "Budget.h"
#include "platform/net/graph/GraphReplies.h"

#include <QCoreApplication>
#include <QProcess>

namespace brimlux::bench {
namespace {

constexpr double KIB_PER_MIB = 1024;
constexpr double ALLOWANCE_MIB = 400;
constexpr int NUM_PHOTOS = 100'000;

struct Browse {
    double peakMebibytes = 0;
    double gridMilliseconds = 0;
};

/// One run of the browser in a case of `brimlux-facebook-drive`.
Browse browse(const QString& hostileCase) {
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/brimlux-facebook-drive", {hostileCase});
    process.waitForFinished(-1);
    const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
    if (process.exitCode() != 0 || figures.size() != 2)
        qFatal("Browsing %s failed: %s", qPrintable(hostileCase), process.readAllStandardError().constData());
    return {figures[0].toDouble() / KIB_PER_MIB, figures[1].toDouble()};
}

/// What the hostile server answers for the album's photos, in the same shape.
QByteArray listOfPhotos(int count) {
    QByteArrayList entries;
    for (int index = 1; index <= count; ++index)
        entries << R"({"id": "p)" + QByteArray::number(index) + "\"}";
    return R"({"data": [)" + entries.join(',') + "]}";
}

Contender peakOf(std::string name, const QString& hostileCase) {
    return measuredOnce(std::move(name), [hostileCase] { return browse(hostileCase).peakMebibytes; });
}

Contender timeToFillTheGrid(std::string name, const QString& hostileCase) {
    return {std::move(name), [hostileCase] { return browse(hostileCase).gridMilliseconds; }};
}

std::vector<Budget> budgets() {
    const Contender limit = allowance(ALLOWANCE_MIB);
    return {
        {peakOf("browsing 100,000 photo ids", "photos"), {limit}},
        {peakOf("64 covers of 8000 x 8000", "covers"), {limit}},
        {peakOf("64 covers of WebP, GIF and progressive JPEG of 12000 to 16383 a side", "kinds"), {limit}},
        {peakOf("opening a photo of 6000 x 4000", "photo"), {limit}},
        // Reading the reply once is the least that so long a list can cost. The rest is one page of tiles,
        // whatever the list: about as much again.
        {timeToFillTheGrid("filling the grid of 100,000 photo ids", "photos"),
         {timed("reading their reply",
                [reply = listOfPhotos(NUM_PHOTOS)] { std::ignore = readGraphAnswer(reply); })},
         4},
    };
}

const BudgetTable TABLE{"facebook", budgets};

}
}
