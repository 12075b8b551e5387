/*
 * Turns the program's arguments into a CommandLine, or throws ArgumentError with a message to
 * show. The options are declared first, then parsed and checked, and only then copied into the
 * result. Folders are made in the last step, so that a mistake elsewhere on the command line
 * leaves nothing on disk.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/Errors.h"

namespace kavrel {
namespace {

// Text that does not match leaves both captures empty, which read as 0x0 and fail the range check
// too. The check clamps the size and compares: 432x912 stays as it is and passes, while 150x900
// would become 200x900 and is refused.
QSize ParseSize(const QString& text) {
    const auto match = QRegularExpression("^(\\d{3,4})x(\\d{3,4})$").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size != size.expandedTo({200, 200}).boundedTo({4096, 4096})) {
        throw ArgumentError("--size takes WIDTHxHEIGHT, each from 200 to 4096, not \"" + text + "\".");
    }
    return size;
}

// A folder that exists already is fine. An empty path is refused first, because QDir takes it for
// the working folder.
QString PrepareFolder(const QString& path) {
    if (path.isEmpty() || !QDir().mkpath(path)) throw ArgumentError("The folder \"" + path + "\" cannot be made.");
    return QDir(path).absolutePath();
}

}  // namespace

CommandLine CommandLine::Parse(const QStringList& arguments) {
    // The default locations contain the application's name, so that has to be set before Parse is
    // called.
    const QCommandLineOption dataDir("data-dir", "The folder for cfg/ and the lists.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption cacheDir("cache-dir", "The folder for cache/.", "DIR",
                                      QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    const QCommandLineOption room("room", "The room that the phone is in, as JSON.", "FILE");
    const QCommandLineOption size("size", "The phone's screen in pixels (432x912).", "WxH");
    const QCommandLineOption offline("offline", "Start with the network off.");
    const QCommandLineOption noDemo("no-demo", "Start no demo services, and leave their prints out of the room.");
    const QCommandLineOption script("script", "Play a script, then exit.", "FILE");

    QCommandLineParser parser;
    parser.setApplicationDescription("Plan a bathroom in augmented reality, on a simulated phone.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({dataDir, cacheDir, room, size, offline, noDemo, script});
    parser.addPositionalArgument("LINK", "A launch link to a tile or a project.", "[LINK]");
    // Unlike process(), parse() only reports errors, which lets them be thrown; --help and
    // --version then have to be handled here. Both calls below end the program.
    if (!parser.parse(arguments)) throw ArgumentError(parser.errorText() + " Try --help.");
    if (parser.isSet(help)) parser.showHelp();
    if (parser.isSet(version)) parser.showVersion();
    if (parser.positionalArguments().size() > 1) throw ArgumentError("Only one link can be given. Try --help.");

    CommandLine line;
    // Empty when no link was given.
    line.Link = parser.positionalArguments().value(0);
    if (parser.isSet(room)) line.RoomFile = parser.value(room);
    if (parser.isSet(script)) line.ScriptFile = parser.value(script);
    if (parser.isSet(size)) line.ScreenSize = ParseSize(parser.value(size));
    line.Offline = parser.isSet(offline);
    line.Demo = !parser.isSet(noDemo);
    line.Paths = {PrepareFolder(parser.value(dataDir)), PrepareFolder(parser.value(cacheDir))};
    return line;
}

}  // namespace kavrel
