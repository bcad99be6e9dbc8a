/*
 * Sends a scripted monkey through the app on each known device profile and expects one non-empty
 * "applied" entry in the device's log.
 */
#include "support/Journey.h"

namespace brimlux {
namespace {

class MonkeyJourney : public Journey, public testing::WithParamInterface<tools::DeviceProfile> {};

TEST_P(MonkeyJourney, LeavesAWorkingAppAndItsPictureOnDisk) {
    start(GetParam().name, Prompts::On);
    // The number depends only on the profile, so each device repeats its own run.
    run(QString("monkey %1 300").arg(GetParam().dpi + GetParam().stageSize.height()));
    EXPECT_THAT(device().log("applied"), testing::ElementsAre(testing::Ne(QString())));
}

INSTANTIATE_TEST_SUITE_P(, MonkeyJourney, testing::ValuesIn(tools::DEVICE_PROFILES), [](const auto& each) {
    // Test names may not contain hyphens.
    return QString(each.param.name.data()).remove('-').toStdString();
});

}
}
