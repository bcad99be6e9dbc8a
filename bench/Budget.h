#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brimlux::bench {

/// Something whose cost can be measured, again and again.
struct Contender {
    std::string name;
    std::function<double()> measure;
    std::string unit = "ms";
};

/// Measures how long `work` takes. `prepare` runs before it each time, off the clock.
[[nodiscard]] Contender timed(std::string name, std::function<void()> work,
                              std::function<void()> prepare = {});

/// Measures at the first call only, for a figure that does not depend on how busy the machine is, such as
/// resident memory.
[[nodiscard]] Contender measuredOnce(std::string name, std::function<double()> measure);

/// A fixed number of mebibytes to stay within.
[[nodiscard]] Contender allowance(double mebibytes);

/// A promise that subject / yardstick <= limit. Of several yardsticks, the cheapest counts.
struct Budget {
    Contender subject;
    std::vector<Contender> yardsticks;
    double limit = 1;
};

/// Enters budgets into the run: `const BudgetTable TABLE{"group", budgets};` in any source of this folder.
/// `budgets` is called once the application exists, and only if the group is wanted, so it may build
/// fixtures.
class BudgetTable {
public:
    using Maker = std::function<std::vector<Budget>()>;

    BudgetTable(std::string group, Maker budgets);

    /// Measures the budgets that `filters` name, each as "group" or "group/part of a subject's name", or all
    /// when there is none, and prints a line for each. Every group runs in a process of its own, which this
    /// program is again with arguments that only this function makes. Returns whether any budget was found
    /// and all were kept.
    static bool run(const std::vector<std::string>& filters);
};

}
