#include "driver/DeviceProfile.h"
#include "lib/utils/DeviceUtils.h"
#include "support/Journey.h"
#include "support/LabelCheck.h"

namespace brimlux {
namespace {

class Labels : public Journey {};

// A label too long for its control shrinks, as far as the floor of one-line labels, before it wraps; and
// it wraps between its words.
TEST_F(Labels, EveryMenuLabelIsWholeAndLegibleOnEveryDevice) {
    for (const tools::DeviceProfile& device : tools::DEVICE_PROFILES) {
        SCOPED_TRACE(device.name);
        start(device.name);
        open(*photograph());
        for (const QString screen :
             {"tap Edits", "tap Filters\nwait 3000", "tap Frames\nwait 3000", "tap Extras",
              "tap Stickers\nwait 3000", "back\nback\ntap @saveButton", "tap Save\ntap Custom"}) {
            run(screen);
            EXPECT_TRUE(test::labelsAreWholeAndLegible(DeviceUtils::smallestLabelSize()))
                << screen.toStdString();
        }
    }
}

}
}
