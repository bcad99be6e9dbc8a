#pragma once

#include "Budget.h"
#include "driver/Rig.h"

#include <QTemporaryDir>

namespace brimlux::bench {

/// The whole app on `ipad`, started as a long-time user's. One may exist at a time.
class RunningApp {
public:
    RunningApp();

    [[nodiscard]] tools::Rig& rig() { return rig_; }
    [[nodiscard]] QString inHome(const QString& name) const { return home_.filePath(name); }

    /// Runs lines of `scripts/drive`. One that fails ends the program.
    void run(const QString& script);

private:
    QTemporaryDir home_;
    tools::Rig rig_;
};

using Action = std::function<void(RunningApp&)>;

/// Runs lines of `scripts/drive`.
[[nodiscard]] Action script(QString lines);

/// The 95th-percentile frame of `action` costs at most four smoothed draws of the picture over the stage.
///
/// Every measurement starts the app, opens a photograph of `WORKING_SIZE` and runs `setUp` off the clock. A
/// frame is input, animation and painting together; those that repaint nothing do not count.
[[nodiscard]] Budget frameBudget(std::string name, Action setUp, Action action);

}
