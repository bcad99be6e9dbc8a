#include "lib/utils/GUID.h"

#include "platform/core/Runtime.h"
#include "platform/device/Device.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QUuid>

namespace brimlux::inline lib {
namespace {

struct Counter {
    qint64 next = 0;
};

}

QString GUID::create() {
    constexpr qsizetype BYTES = 16;
    const DeviceFacts& device = Device::current().facts();
    const QString seed = QString::number(QDateTime::currentMSecsSinceEpoch()) + device.operatingSystem +
                         device.manufacturer + QString::number(runRandom().nextBits()) +
                         QString::number(runState<Counter>().next++);
    const QByteArray digest = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha1);
    return QUuid::fromRfc4122(digest.first(BYTES)).toString(QUuid::WithoutBraces).toUpper();
}

}
