/*
 * Runs a text script against a rig, one command per line. The first word is looked up in the
 * command table, which also says how many numbers to read before the remaining text, and the
 * matching function gets both. After a successful action the rig settles, so the next line sees
 * the outcome. The first failure ends the script with its line number, and the table's usage texts
 * serve both the help and the errors for bad arguments.
 */
#include "driver/Script.h"

#include "app/MainModel.h"
#include "driver/Monkey.h"
#include "driver/PictureFiles.h"
#include "driver/Rig.h"
#include "driver/Screen.h"
#include "platform/display/Stage.h"

#include <QFileInfo>

#include <cmath>

namespace brimlux::tools {
namespace {

/// What follows a command's name: the numbers that it starts with, and the rest.
struct Arguments {
    std::vector<double> numbers;
    QString text;
};

constexpr int POINTS = -1;

// An entry's number count is a promise to its function: `run` indexes `numbers` without checking,
// because `parseArguments` has already refused a line with too few.
struct Command {
    const char* name;
    const char* usage;
    /// How many numbers come first; `POINTS` is any number of pairs.
    int numNumbers;
    /// Whether the pace passes afterwards.
    bool isAction;
    Result<> (*run)(Rig&, const Arguments&);
};

Result<> pick(Rig& rig, const Arguments& arguments) {
    // A relative path is resolved against the working directory here, so the device is given an
    // absolute one.
    rig.device().answers.nextPick = QFileInfo(arguments.text).absoluteFilePath();
    return {};
}

Result<> tap(Rig& rig, const Arguments& arguments) {
    return rig.hand().tapControl(arguments.text);
}

Result<> slide(Rig& rig, const Arguments& arguments) {
    return rig.hand().slide(arguments.text, arguments.numbers[0]);
}

// Serves both `touch` and `drag`: one point makes a tap, more make a stroke. All the points are
// worked out before the finger goes down, so a missing picture leaves no stroke half done.
Result<> stroke(Rig& rig, const Arguments& arguments) {
    std::vector<QPointF> points;
    for (std::size_t index = 0; index < arguments.numbers.size(); index += 2) {
        const auto point = rig.pointOnPicture({arguments.numbers[index], arguments.numbers[index + 1]});
        if (!point)
            return point.error();
        points.push_back(*point);
    }
    if (points.size() == 1)
        rig.hand().tap(points.front());
    else
        rig.hand().drag(points);
    return {};
}

Result<> pinch(Rig& rig, const Arguments& arguments) {
    // The pinch raises the factor to fractional powers and spreads the fingers by the result,
    // which makes sense only above 0.
    if (arguments.numbers[0] <= 0)
        return Error{"the factor must be above 0"};
    const auto centre = rig.pointOnPicture({0.5, 0.5});
    if (!centre)
        return centre.error();
    rig.hand().pinch(*centre, arguments.numbers[0]);
    return {};
}

Result<> type(Rig& rig, const Arguments& arguments) {
    return rig.hand().type(arguments.text);
}

Result<> back(Rig& rig, const Arguments& /*arguments*/) {
    rig.hand().pressBack();
    return {};
}

Result<> resize(Rig& /*rig*/, const Arguments& arguments) {
    constexpr double MAX_SIDE = 8192;
    // Checked as doubles, before the conversion to whole pixels.
    if (std::ranges::any_of(arguments.numbers, [](double side) { return side < 1 || side > MAX_SIDE; }))
        return Error{QString("a side must be 1 to %1").arg(MAX_SIDE)};
    Stage::current().resize(QSizeF(arguments.numbers[0], arguments.numbers[1]).toSize());
    return {};
}

Result<> wait(Rig& rig, const Arguments& arguments) {
    rig.wait(Duration(arguments.numbers[0]));
    return {};
}

Result<> pace(Rig& rig, const Arguments& arguments) {
    rig.setPace(Duration(arguments.numbers[0]));
    return {};
}

// One function for both checks: `expect` fails when the filtered list is empty, `absent` when it
// is not. The filter finds the text anywhere in a caption, whatever its case.
template <bool IS_WANTED>
Result<> checkText(Rig& /*rig*/, const Arguments& arguments) {
    const QStringList texts = screen::texts();
    if (texts.filter(arguments.text, Qt::CaseInsensitive).isEmpty() == IS_WANTED)
        return Error{"the screen says: " + texts.join(" | ")};
    return {};
}

Result<> shot(Rig& rig, const Arguments& arguments) {
    // The rig renders first, so the file shows the present state even if no action came before.
    return writePng(*rig.screenshot(), arguments.text);
}

Result<> picture(Rig& rig, const Arguments& arguments) {
    // This is the picture that the model holds, without the interface around it or an open
    // editor's unapplied changes.
    const auto& source = rig.model().sourceData();
    return source ? writePng(*source, arguments.text) : Error{"no picture is open"};
}

Result<> monkey(Rig& rig, const Arguments& arguments) {
    // The seed passes through a double, which holds whole numbers exactly up to 2 to the power of
    // 53.
    const auto applied = runMonkey(rig, qRound64(arguments.numbers[0]), qRound(arguments.numbers[1]));
    if (!applied)
        return applied.error();
    rig.device().record("applied", applied->join(' '));
    return {};
}

// The flag tells whether the pace passes afterwards. Commands that only look, write files or
// change settings leave it false, as does `wait`, which would otherwise last longer than asked.
constexpr std::array COMMANDS{
    Command{"pick", "FILE: what the camera, the gallery or the save-file browser answers next", 0, false,
            pick},
    Command{"tap", "TEXT or @NAME: taps the topmost control with that label or name", 0, true, tap},
    Command{"slide", "VALUE LABEL: drags that slider to a value from 0 to 1", 1, true, slide},
    Command{"touch", "X Y: a tap, in fractions of the picture as shown", 2, true, stroke},
    Command{"drag", "X Y X Y ...: a stroke, in fractions of the picture as shown", POINTS, true, stroke},
    Command{"pinch", "FACTOR: a two-finger zoom about the picture's centre", 1, true, pinch},
    Command{"type", "TEXT: types into the focused field", 0, true, type},
    Command{"back", ": the Back key", 0, true, back},
    Command{"resize", "W H: a new stage size", 2, true, resize},
    Command{"wait", "MS: lets time pass", 1, false, wait},
    Command{"pace", "MS: the time that passes after each action (2500)", 1, false, pace},
    Command{"expect", "TEXT: fails unless some text on screen contains it", 0, false, checkText<true>},
    Command{"absent", "TEXT: fails if some text on screen contains it", 0, false, checkText<false>},
    Command{"shot", "FILE: writes the screen as PNG", 0, false, shot},
    Command{"picture", "FILE: writes the model's picture as PNG", 0, false, picture},
    Command{"monkey", "SEED STEPS: random input; prints the editors that it applied", 2, false, monkey},
};

// Cuts the first word off the caller's text and trims the rest, so several blanks between words do
// no harm. Empty text gives an empty word, which then fails as a number.
QString takeWord(QString& text) {
    const QString word = text.section(' ', 0, 0);
    text = text.mid(word.size()).trimmed();
    return word;
}

std::optional<Arguments> parseArguments(const Command& command, QString text) {
    const auto wantsMore = [&](int count) {
        // Points are read until the text runs out on a complete pair: "0.1 0.2 0.3" goes on to a
        // fourth number, finds none and is refused. With a fixed count the rest stays text, so
        // "0.5 Brush size" for `slide` gives 0.5 and "Brush size".
        return command.numNumbers == POINTS ? count < 2 || count % 2 != 0 || !text.isEmpty()
                                            : count < command.numNumbers;
    };
    std::vector<double> numbers;
    while (wantsMore(static_cast<int>(numbers.size()))) {
        bool isNumber = false;
        numbers.push_back(takeWord(text).toDouble(&isNumber));
        if (!isNumber || !std::isfinite(numbers.back()))
            return std::nullopt;
    }
    return Arguments{numbers, text};
}

Result<> runLine(Rig& rig, QString line) {
    const QString name = takeWord(line);
    const auto command =
        std::ranges::find_if(COMMANDS, [&](const Command& each) { return name == each.name; });
    if (command == COMMANDS.end())
        return Error{"no such command"};
    const std::optional<Arguments> arguments = parseArguments(*command, line);
    if (!arguments)
        return Error{QString("expected %1").arg(command->usage)};
    Result<> outcome = command->run(rig, *arguments);
    // A failed action returns at once, so the error describes the screen as it was at the failure.
    if (outcome && command->isAction)
        rig.settle();
    return outcome;
}

}

Result<> runScript(Rig& rig, const QString& script) {
    int number = 0;
    for (const QString& text : script.split('\n')) {
        // Counted before blank lines and comments are skipped, so the number in an error matches
        // the script as written.
        ++number;
        const QString line = text.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (const Result<> outcome = runLine(rig, line); !outcome)
            return Error{
                // Filling all three places in one call keeps a "%3" within the script's own line
                // from being replaced.
                QString("line %1, \"%2\": %3").arg(QString::number(number), line, outcome.error().message)};
    }
    return {};
}

QString scriptHelp() {
    QString help;
    for (const Command& command : COMMANDS)
        help += QString("  %1 %2\n").arg(command.name, command.usage);
    return help;
}

}
