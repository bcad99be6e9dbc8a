/*
 * Drives the whole app through a rig that is built from the options kept here, and turns a failed
 * script step or picture write into an exception. Preparing ends the run before it and empties the
 * home, while restarting builds a new rig on the same home.
 */
#include "support/Journey.h"

#include "app/MainModel.h"
#include "assets/Bitmaps.h"
#include "driver/PictureFiles.h"
#include "driver/Script.h"
#include "platform/graphics/Resample.h"

namespace brimlux {
namespace {

// Throws, because nothing that follows a failed step can be trusted; the test runner reports the message.
void require(const Result<>& outcome) {
    if (!outcome)
        throw std::runtime_error(outcome.error().message.toStdString());
}

}

void Journey::prepare(std::string_view device, Prompts prompts) {
    prepare(*tools::findDeviceProfile(device), prompts);
}

void Journey::prepare(const tools::DeviceProfile& device, Prompts prompts) {
    // The old rig goes first, since the next lines overwrite the profile that its options point to
    // and delete its home.
    rig_.reset();
    profile_ = device;
    options_ = {&profile_, home_.emplace().path(), prompts == Prompts::On};
    rig_.emplace(options_);
}

void Journey::start(std::string_view device, Prompts prompts) {
    prepare(device, prompts);
    rig_->launch();
}

void Journey::restart() {
    prepareRestart();
    rig_->launch();
}

void Journey::prepareRestart() {
    // Only the seed changes; a later `prepare` assigns the options afresh and so resets it.
    ++options_.seed;
    rig_.emplace(options_);
}

void Journey::run(const QString& script) {
    require(tools::runScript(*rig_, script));
}

void Journey::open(const QString& path) {
    run("pick " + path + "\ntap @imageButton\ntap Gallery");
}

void Journey::open(const Bitmap& picture) {
    require(tools::writePng(picture, inHome("picked.png")));
    open(inHome("picked.png"));
}

Ref<Bitmap> Journey::picture() {
    return model().sourceData() ? model().sourceData()->clone() : nullptr;
}

Ref<Bitmap> Journey::photograph(QSize size) {
    return resized(*assets::Bitmaps::testImage.load(), size);
}

}
