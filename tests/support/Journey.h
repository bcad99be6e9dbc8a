#pragma once

#include "driver/Rig.h"
#include "platform/graphics/Bitmap.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace brimlux {

/// The fixture of the journeys: the whole app, driven in the language of `scripts/drive`.
class Journey : public testing::Test {
protected:
    enum class Prompts { Off, On };

    /// Ends any earlier run and sets up a new one in an empty home, for `rig().launch()` to start.
    void prepare(std::string_view device = "phone", Prompts prompts = Prompts::Off);
    void prepare(const tools::DeviceProfile& device, Prompts prompts = Prompts::Off);
    /// `prepare`, then launch.
    void start(std::string_view device = "phone", Prompts prompts = Prompts::Off);
    /// Ends the run and starts another with the same device and home, and the next random seed.
    void restart();
    /// The same without the launch, for a run that needs settings first.
    void prepareRestart();

    /// A line that fails ends the test.
    void run(const QString& script);

    /// Opens a file through the gallery.
    void open(const QString& path);
    void open(const Bitmap& picture);

    [[nodiscard]] tools::Rig& rig() { return *rig_; }
    [[nodiscard]] tools::ScriptedDevice& device() { return rig_->device(); }
    [[nodiscard]] app::MainModel& model() { return rig_->model(); }
    /// A copy of the model's picture; null when none is open.
    [[nodiscard]] Ref<Bitmap> picture();
    /// A path inside the home.
    [[nodiscard]] QString inHome(const QString& relativePath) const { return home_->filePath(relativePath); }

    /// The embedded test photograph at that size.
    [[nodiscard]] static Ref<Bitmap> photograph(QSize size = {400, 300});

private:
    std::optional<QTemporaryDir> home_;
    tools::DeviceProfile profile_{};
    tools::RigOptions options_;
    std::optional<tools::Rig> rig_;
};

}
