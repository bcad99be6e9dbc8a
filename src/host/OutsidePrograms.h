#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Connection.h"
#include "platform/core/Duration.h"
#include "platform/core/Result.h"

#include <QStringList>

#include <sys/types.h>

#include <memory>
#include <optional>
#include <vector>

namespace brimlux::host {

class SignalWatch;

/// Starts the user's own programs, such as the mail program and the link handler, and tells how each began.
///
/// A program runs in a session of its own, with the environment that the app was started with rather than
/// the variables that the app set for its own libraries, and is not owned by the app: one that still runs
/// when these go is left running and unwatched, since it may hold a mail that the user is writing. Nothing
/// is reported then.
class OutsidePrograms final : public Object {
public:
    /// A program that still runs by then has opened its window. Mail programs and link handlers may stay in
    /// the foreground until that window closes, but one that finds no way to do its job fails at once.
    static constexpr Duration PATIENCE = std::chrono::seconds(3);

    /// Opens a file that becomes readable when the process ends, or answers -1 where the system cannot.
    using ProcessFileOpener = int (*)(pid_t);

    /// Hears of a program's end through `openProcessFile`, or through the child signal where that fails.
    explicit OutsidePrograms(ProcessFileOpener openProcessFile = &openPidfd);
    /// Stops watching, and kills nothing. A program that ends after this and before the app does stays a
    /// zombie until then.
    ~OutsidePrograms() override;

    /// The program of that name on the path, where there is one.
    [[nodiscard]] static std::optional<QString> find(const QString& name);

    /// Runs the program of that name or path, with nothing to read, its output going nowhere and its errors
    /// to the app's. Answers once and always later: with success when the program ends well or still runs
    /// after `PATIENCE`, and with an error when it cannot start or ends in failure before then.
    void run(const QString& name, const QStringList& arguments, Callback<const Result<>&> answered);

private:
    class Running;

    static int openPidfd(pid_t pid);
    /// Starts hearing the child signal, for a program that no process file watches.
    void watchChildSignal();
    /// Reaps the programs that have ended and answers for each.
    void onEnded();
    static void answer(Running& program, const Result<>& outcome);

    const ProcessFileOpener openProcessFile_;
    std::vector<std::unique_ptr<Running>> running_;
    std::shared_ptr<SignalWatch> childSignal_;
    ScopedConnection childEnded_;
};

}
