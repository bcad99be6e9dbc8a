#include "Budget.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <limits>
#include <map>
#include <optional>
#include <thread>

namespace brimlux::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int MIN_ROUNDS = 3;
constexpr auto MIN_DURATION = 500ms;
/// How long a missed budget is tried again, in case the machine was busy with something else.
constexpr auto PATIENCE = 5s;
/// The first run of a turn warms the caches and wakes the contender's threads.
constexpr int RUNS_PER_TURN = 2;
/// Lets the idle threads of one contender stop spinning before the next one starts.
constexpr auto PAUSE = 2ms;
/// Followed by a group's name, makes the program measure that group alone, as the process of a run.
constexpr auto GROUP_OPTION = "--group";

std::map<std::string, BudgetTable::Maker>& tables() {
    static std::map<std::string, BudgetTable::Maker> byGroup;
    return byGroup;
}

/// Keeps the least cost of each contender, which is the one least disturbed by the rest of the machine.
class LeastCosts final : public benchmark::BenchmarkReporter {
public:
    explicit LeastCosts(std::size_t count) : costs(count, std::numeric_limits<double>::infinity()) {}

    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            double& least = costs.at(run.family_index);
            if (run.run_type == Run::RT_Iteration)
                least = std::min(least, run.counters.at("cost").value);
        }
    }

    /// In the order of entry.
    std::vector<double> costs;
};

void enter(const Contender& contender) {
    const auto turn = [&contender](benchmark::State& state) {
        std::this_thread::sleep_for(PAUSE);
        double cost = std::numeric_limits<double>::infinity();
        while (state.KeepRunning())
            cost = std::min(cost, contender.measure());
        state.counters["cost"] = cost;
    };
    benchmark::RegisterBenchmark(contender.name.c_str(), turn)->Iterations(RUNS_PER_TURN);
}

/// Subject and yardsticks take turns, so that they meet the same conditions.
bool check(const Budget& budget) {
    benchmark::ClearRegisteredBenchmarks();
    enter(budget.subject);
    std::ranges::for_each(budget.yardsticks, enter);

    LeastCosts least(1 + budget.yardsticks.size());
    const double& subject = least.costs.front();
    const auto yardstick = [&] { return std::min_element(least.costs.begin() + 1, least.costs.end()); };
    const auto isKept = [&] { return subject <= budget.limit * *yardstick(); };
    const auto start = Clock::now();
    for (int round = 0; round < MIN_ROUNDS || Clock::now() - start < (isKept() ? MIN_DURATION : PATIENCE);
         ++round)
        benchmark::RunSpecifiedBenchmarks(&least, ".");

    const Contender& cheapest = budget.yardsticks[yardstick() - least.costs.begin() - 1];
    std::printf("  %-6s %-36s %7.2f of at most %-5g %8.2f / %.2f %s (%s)\n", isKept() ? "kept" : "MISSED",
                budget.subject.name.c_str(), subject / *yardstick(), budget.limit, subject, *yardstick(),
                budget.subject.unit.c_str(), cheapest.name.c_str());
    std::fflush(stdout);
    return isKept();
}

/// The parts of names that `filters` ask of a group. An empty part is in every name.
std::vector<std::string> wantedOf(const std::string& group, const std::vector<std::string>& filters) {
    if (filters.empty())
        return {""};
    std::vector<std::string> parts;
    for (const std::string& filter : filters) {
        if (filter == group)
            parts.emplace_back();
        else if (filter.starts_with(group + '/'))
            parts.push_back(filter.substr(group.size() + 1));
    }
    return parts;
}

struct Tally {
    int kept = 0;
    int checked = 0;
};

/// The last line of a run, which is also how a group's process reports to the run.
std::string tallyLine(Tally tally) {
    return std::to_string(tally.kept) + " of " + std::to_string(tally.checked) + " budgets kept\n";
}

std::optional<Tally> tallyOf(const QByteArray& line) {
    Tally tally;
    if (std::sscanf(line.constData(), "%d of %d", &tally.kept, &tally.checked) != 2 ||
        line.toStdString() != tallyLine(tally))
        return std::nullopt;
    return tally;
}

/// Measures the budgets of one group that `filters` name, and prints a line for each and the tally.
bool measureGroup(const std::string& group, const std::vector<std::string>& filters) {
    const auto table = tables().find(group);
    const auto parts = wantedOf(group, filters);
    Tally tally;
    if (table != tables().end() && !parts.empty()) {
        std::puts(group.c_str());
        std::fflush(stdout);
        for (const Budget& budget : table->second()) {
            const auto isInName = [&](const auto& part) {
                return budget.subject.name.find(part) != std::string::npos;
            };
            if (std::ranges::none_of(parts, isInName))
                continue;
            ++tally.checked;
            tally.kept += check(budget) ? 1 : 0;
        }
    }
    std::fputs(tallyLine(tally).c_str(), stdout);
    return tally.checked > 0 && tally.kept == tally.checked;
}

/// Measures one group in a process of its own, so that its figures do not depend on what other groups have
/// left in the heap, the caches or the thread pool. Passes its lines on as they come, and returns its tally,
/// or nothing if it stopped before it reported one.
std::optional<Tally> runApart(const std::string& group, const std::vector<std::string>& filters) {
    QStringList arguments{GROUP_OPTION, QString::fromStdString(group)};
    for (const std::string& filter : filters)
        arguments.append(QString::fromStdString(filter));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardInputFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), arguments);

    std::optional<Tally> tally;
    const auto passOn = [&] {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine();
            if (const auto counted = tallyOf(line)) {
                tally = counted;
            } else {
                std::fputs(line.constData(), stdout);
                std::fflush(stdout);
            }
        }
    };
    while (child.waitForReadyRead(-1))
        passOn();
    child.waitForFinished(-1);
    passOn();
    if (const QByteArray unfinished = child.readAll(); !unfinished.isEmpty())
        std::printf("%s\n", unfinished.constData());
    if (tally && child.exitStatus() == QProcess::NormalExit)
        return tally;
    const QString reason = child.exitStatus() == QProcess::NormalExit
                               ? QString("exit status %1").arg(child.exitCode())
                               : child.errorString();
    std::printf("  %s stopped before its end: %s\n", group.c_str(), qPrintable(reason));
    std::fflush(stdout);
    return std::nullopt;
}

}

Contender timed(std::string name, std::function<void()> work, std::function<void()> prepare) {
    return {std::move(name), [work = std::move(work), prepare = std::move(prepare)] {
                if (prepare)
                    prepare();
                const auto start = Clock::now();
                work();
                return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }};
}

Contender measuredOnce(std::string name, std::function<double()> measure) {
    return {
        std::move(name),
        [outcome = std::async(std::launch::deferred, std::move(measure)).share()] { return outcome.get(); },
        "MiB"};
}

Contender allowance(double mebibytes) {
    return {"the allowance", [mebibytes] { return mebibytes; }, "MiB"};
}

BudgetTable::BudgetTable(std::string group, Maker budgets) {
    tables().emplace(std::move(group), std::move(budgets));
}

bool BudgetTable::run(const std::vector<std::string>& arguments) {
    if (arguments.size() >= 2 && arguments[0] == GROUP_OPTION)
        return measureGroup(arguments[1], {arguments.begin() + 2, arguments.end()});
    const std::vector<std::string>& filters = arguments;
    Tally total;
    bool isWhole = true;
    for (const auto& entry : tables()) {
        const std::string& group = entry.first;
        if (wantedOf(group, filters).empty())
            continue;
        if (const auto tally = runApart(group, filters)) {
            total.kept += tally->kept;
            total.checked += tally->checked;
        } else {
            isWhole = false;
        }
    }
    std::fputs(tallyLine(total).c_str(), stdout);
    return isWhole && total.checked > 0 && total.kept == total.checked;
}

}
