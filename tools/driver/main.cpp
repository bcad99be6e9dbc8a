/*
 * Runs a script against a rig and prints each line the device records. drive() reads the options
 * and the script, builds the rig, launches it and runs the lines; main() turns the result into an
 * exit status. Failures travel up as a Result, and their message goes to stderr, apart from the
 * recorded lines on stdout.
 */
#include "driver/Rig.h"
#include "driver/Script.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace brimlux::tools {
namespace {

Result<QString> readScript(const QStringList& paths) {
    // Without a path the name is empty, and the file is opened on standard input instead.
    QFile file(paths.value(0));
    if (!(paths.isEmpty() ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly)))
        return Error{"cannot read " + paths.value(0)};
    return QString::fromUtf8(file.readAll());
}

// A `pace` line that opens the script also sets the time that passes after start-up.
void takeOpeningPace(Rig& rig, const QString& script) {
    // Blank lines before it are trimmed away, but a comment line in front hides the pace from this
    // check.
    if (const QString first = script.trimmed().section('\n', 0, 0); first.startsWith("pace "))
        rig.setPace(Duration(first.section(' ', 1).toDouble()));
}

Result<> drive() {
    QStringList deviceNames;
    for (const DeviceProfile& profile : DEVICE_PROFILES)
        deviceNames.append(profile.name.data());

    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Brimlux without a display, from a script of these lines:\n" +
                                     scriptHelp());
    parser.addHelpOption();
    parser.addOptions({{"device", "One of " + deviceNames.join(", ") + '.', "NAME", deviceNames.front()},
                       {"home", "The device's folders; by default a temporary one.", "DIR"},
                       {"no-prompts", "Start a new home without tips, promotion or rating prompt."}});
    parser.addPositionalArgument("FILE", "The script; by default standard input.");
    // Ends the program itself for the help option or an unknown one.
    parser.process(*QCoreApplication::instance());

    const DeviceProfile* device = findDeviceProfile(parser.value("device").toStdString());
    if (!device)
        return Error{"no such device: " + parser.value("device")};
    const Result<QString> script = readScript(parser.positionalArguments());
    if (!script)
        return script.error();

    // Declared before the rig so that it is destroyed after it; its folder is deleted at that
    // point.
    const QTemporaryDir temporaryHome;
    const QString home =
        parser.isSet("home") ? QDir(parser.value("home")).absolutePath() : temporaryHome.path();
    Rig rig({.device = device, .home = home, .prompts = !parser.isSet("no-prompts")});
    Object printer;
    // Connected before launch() so that lines recorded during start-up are printed too.
    rig.device().recorded.connect(printer, [](const QString& line) { std::puts(qUtf8Printable(line)); });
    takeOpeningPace(rig, *script);
    rig.launch();
    return runScript(rig, *script);
}

}
}

int main(int argc, char** argv) {
    // Must precede the application object, which chooses its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const brimlux::Result<> outcome = brimlux::tools::drive();
    if (!outcome)
        std::fprintf(stderr, "drive: %s\n", qUtf8Printable(outcome.error().message));
    return outcome ? 0 : 1;
}
