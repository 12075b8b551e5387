/*
 * A tour gets its own folder, ports and X server in the constructor, and then runs the app as a
 * separate process as often as the test asks. Play and PlayText both end in Launch, which passes
 * the prepared environment on, waits for the app and gathers exit code, log and output in a
 * TourResult. Changes to files or environment therefore reach only runs that start after them.
 */
#include "tours/Tour.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "demo/prints/QrCode.h"
#include "platform/Errors.h"
#include "platform/Files.h"

namespace kavrel::test {
namespace {

constexpr int LongestTourMs = 280'000;

QDir FreshFolder() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // Names of parameterised tests contain slashes, which would make nested folders:
    // "All/Suite.Test/0" becomes "All.Suite.Test.0".
    QDir folder(KAVREL_TOUR_OUTPUT "/" + QString("%1.%2").arg(test.test_suite_name(), test.name()).replace('/', '.'));
    folder.removeRecursively();
    folder.mkpath(".");
    return folder;
}

/// Two ports that no other running tour has, below the range that the system hands out by itself.
int PortsOfThisProcess() {
    // The factor of two leaves each process a pair: process 23456 gets 18912 and 18913. The
    // highest pair is 31998 and 31999.
    return 12'000 + static_cast<int>(QCoreApplication::applicationPid() % 10'000) * 2;
}

Vec3 ToVec3(const Json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>()};
}

}  // namespace

QStringList TourResult::Texts(std::size_t index) const {
    // at() throws if the app printed less than the test expects, so a missing entry fails the test
    // rather than reading past the end.
    const auto texts = Output.at(index).get<std::vector<QString>>();
    return {texts.begin(), texts.end()};
}

Bounds TourResult::Box(std::size_t index) const {
    return {ToVec3(Output.at(index).at("min")), ToVec3(Output.at(index).at("max"))};
}

testing::AssertionResult TourResult::Clean() const {
    // The first alternative finds messages that name a QML file and a line, such as "Menu.qml:12".
    static const QRegularExpression trouble(
        R"(\.qml:\d+|Unhandled error|could not be opened|does not contain|not warmed up in advance)");
    if (ExitCode == 0 && !Log.contains(trouble)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "exit code " << ExitCode << ", log:\n" << Log.toStdString();
}

Tour::Tour() : Folder(FreshFolder()), DemoPort(PortsOfThisProcess()) {
    // Xvfb picks a free display itself and writes its number to standard output. With -noreset it
    // stays as it is when the app closes, so that the next run can use it.
    _xServer.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1200x24", "-noreset", "-nolisten", "unix"});
    // Data may arrive in pieces, so the wait goes on until a whole line is there. It gives up when
    // the server ends or stays silent too long.
    while (!_xServer.canReadLine()) {
        if (!_xServer.waitForReadyRead()) throw Error("Xvfb did not start: " + _xServer.readAllStandardError());
    }
    _environment.insert("DISPLAY", ":" + _xServer.readLine().trimmed());
    _environment.insert("QT_QPA_PLATFORM", "xcb");
    // A value inherited from the developer's shell could choose another renderer and change the
    // screenshots.
    _environment.remove("QT_QUICK_BACKEND");
    _environment.insert("LC_ALL", "C.UTF-8");
    _environment.insert("LANGUAGE", "en");
    _environment.insert("KAVREL_DEMO_PORT", QString::number(DemoPort));
}

Tour::~Tour() {
    _xServer.terminate();
    _xServer.waitForFinished();
}

TourResult Tour::Play(const QString& script, const QStringList& arguments) {
    return Launch(KAVREL_TESTS_DIR "/tours/" + script + ".tour", arguments);
}

TourResult Tour::PlayText(const QByteArray& script, const QStringList& arguments) {
    Write("script.tour", script);
    // The bare name is enough, because Launch makes the test's folder the working folder.
    return Launch("script.tour", arguments);
}

void Tour::Write(const QString& file, const QByteArray& content) const {
    Files::Write(Folder.filePath(file), content);
}

void Tour::WriteQrCode(const QString& file, const QString& text) const {
    if (!demo::DrawQrCode(text).save(Folder.filePath(file))) throw Error("Cannot write " + file);
}

QImage Tour::Picture(const QString& file) const {
    QImage picture(Folder.filePath(file));
    // Throwing here keeps a missing screenshot from being compared as an empty picture.
    if (picture.isNull()) throw Error("There is no picture " + file);
    return picture;
}

void Tour::SpeakGerman() {
    _environment.insert("LANGUAGE", "de");
}

void Tour::StartFromEmptyCaches() {
    for (const auto& [variable, folder] :
         {std::pair("XDG_CACHE_HOME", "user-cache"), {"MESA_SHADER_CACHE_DIR", "driver-cache"}}) {
        if (!Folder.mkpath(folder)) throw Error(QString("Cannot make ") + folder);
        _environment.insert(variable, Folder.filePath(folder));
    }
}

TourResult Tour::Launch(const QString& scriptPath, const QStringList& arguments) {
    QProcess app;
    app.setProcessEnvironment(_environment);
    app.setWorkingDirectory(Folder.path());
    // The data and cache folders are relative to the working folder and thus the same for every
    // run of a test.
    app.start(KAVREL_APP,
              QStringList{"--data-dir", "data", "--cache-dir", "cache", "--script", scriptPath} + arguments);
    const bool finished = app.waitForFinished(LongestTourMs);

    TourResult result;
    // After a crash or a run longer than LongestTourMs the exit code stays -1, so Clean fails.
    if (finished && app.exitStatus() == QProcess::NormalExit) result.ExitCode = app.exitCode();
    // The log comes from standard error, while standard output carries one JSON value per line.
    result.Log = app.readAllStandardError();
    while (app.canReadLine()) result.Output.push_back(Json::parse(app.readLine()));
    return result;
}

}  // namespace kavrel::test
