#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Connection.h"
#include "platform/core/Duration.h"
#include "platform/core/Result.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace brimlux::host {

/// Starts the user's own programs, such as the mail program and the link handler, and tells how each began.
///
/// A program runs in a session of its own and is not owned by the app: one that still runs when these go is
/// left running and unwatched, since it may hold a mail that the user is writing. Nothing is reported then.
class OutsidePrograms final : public Object {
public:
    /// A program that still runs by then has opened its window. Mail programs and link handlers may stay in
    /// the foreground until that window closes, but one that finds no way to do its job fails at once.
    static constexpr Duration PATIENCE = std::chrono::seconds(3);

    OutsidePrograms();
    /// Stops watching, and kills nothing. A program that ends after this and before the app does stays a
    /// zombie until then.
    ~OutsidePrograms() override;

    /// Runs the program of that name on the path, with nothing to read, its output going nowhere and its
    /// errors to the app's. Answers once and always later: with success when the program ends well or still
    /// runs after `PATIENCE`, and with an error when it cannot start or ends in failure before then.
    void run(const QString& name, const QStringList& arguments, Callback<const Result<>&> answered);

private:
    class Running;

    /// Takes a program that has ended off the list and reaps it.
    void onEnded(Running& program);
    static void answer(Running& program, const Result<>& outcome);

    std::vector<std::unique_ptr<Running>> running_;
};

}
