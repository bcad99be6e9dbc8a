#include "lib/utils/GUID.h"

#include "platform/core/Runtime.h"
#include "platform/device/Device.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QLocale>
#include <QUrlQuery>

#include <algorithm>
#include <array>
#include <limits>

namespace brimlux::inline lib {
namespace {

struct Counter {
    qint64 next = 0;
};

/// The device as key=value pairs, URL-encoded.
QString deviceDescription() {
    const DeviceFacts& device = Device::current().facts();
    QUrlQuery description;
    description.addQueryItem("os", device.operatingSystem);
    description.addQueryItem("manufacturer", device.manufacturer);
    return description.toString(QUrl::FullyEncoded);
}

/// One byte for each character of the text: the low 8 bits of its code.
QByteArray lowBytesOf(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, bytes.begin(), [](QChar each) { return static_cast<char>(each.unicode()); });
    return bytes;
}

}

QString GUID::create() {
    constexpr qsizetype DIGITS = 32;
    constexpr std::array<qsizetype, 4> HYPHENS_AFTER{8, 12, 16, 20};
    const double random = runRandom().next() * std::numeric_limits<double>::max();
    const QString seed = QString::number(QDateTime::currentMSecsSinceEpoch()) + deviceDescription() +
                         QString::number(random, 'g', QLocale::FloatingPointShortest) +
                         QString::number(runState<Counter>().next++);
    QString digits = QString::fromLatin1(
        QCryptographicHash::hash(lowBytesOf(seed), QCryptographicHash::Sha1).toHex().toUpper().first(DIGITS));
    for (auto place = HYPHENS_AFTER.rbegin(); place != HYPHENS_AFTER.rend(); ++place)
        digits.insert(*place, '-');
    return digits;
}

}
