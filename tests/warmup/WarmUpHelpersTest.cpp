#include <csignal>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "app/App.h"
#include "engine/render/quick3d/WarmUpGate.h"
#include "support/Await.h"
#include "support/LogCapture.h"
#include "warmup/GraphicsDriver.h"
#include "warmup/WarmUpHelpers.h"

namespace kavrel::test {
namespace {

const std::size_t Kinds = App::WarmUpShares(1).front().size();
const std::vector<render::ShaderVariant> Common = render::CommonVariants();
using State = render::WarmUpGate::State;

/// A helper that writes down how it was started, then does as its variable FAKE says: `all` reports every kind,
/// `slow` does so after half a second, `once` does so when it is the first helper and never ends when it is a later
/// one, `some` reports all but the last among lines that are no reports, `nothing` reports nothing, `hang` never
/// ends, and `asked` writes down the first line that it is sent, reports the kind that it names made once, and never
/// ends.
constexpr const char* FakeHelper = R"(#!/bin/sh
folder=$(dirname "$0")
echo "$*" >>"$folder/calls"
env >"$folder/environment"
echo $$ >>"$folder/processes"
report() {
    i=0
    while [ $i -lt $1 ]; do echo "common $i"; i=$((i + 1)); done
}
case $FAKE in
hang) exec sleep 60 ;;
slow) sleep 0.5 && report $KINDS ;;
all) report $KINDS ;;
once) [ $(wc -l <"$folder/calls") -eq 1 ] && report $KINDS || exec sleep 60 ;;
some) printf 'common -1\ncommon %s\ncommon 18446744073709551616\ncommon\n' $KINDS && report $((KINDS - 1)) ;;
asked) read -r line && echo "$line" >>"$folder/asked" && echo "made ${line#need }" && exec sleep 60 ;;
esac
)";

bool IsAlive(qint64 process) {
    QFile status(QStringLiteral("/proc/%1/stat").arg(process));
    // One that has ended but is not yet reaped is a zombie, "Z".
    return status.open(QIODevice::ReadOnly) && !status.readAll().contains(") Z ");
}

/// The app's gate with its helpers, one start of the app.
struct Start {
    Start(Clock& clock, WarmUpHelpers::Options options) : Helpers(Gate, clock, std::move(options)) {}

    /// Whether kind `number` may be drawn for a scene that needs it, or ahead of need.
    bool AllowsNeeded(std::size_t number) const { return Kinds.StateOf(Common.at(number)) != State::Awaited; }
    bool AllowsCommon(std::size_t number) const { return Kinds.StateOf(Common.at(number)) == State::Kept; }

    render::WarmUpGate Kinds;
    WarmUpGateByNumber Gate{Kinds};
    WarmUpHelpers Helpers;
};

class Helpers : public testing::Test {
protected:
    Helpers() {
        QFile fake(_fake);
        EXPECT_TRUE(fake.open(QIODevice::WriteOnly) && fake.write(FakeHelper) > 0);
        fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(_driverCache);
    }

    WarmUpHelpers::Options Options(const QString& fake, int cores = 3) const {
        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        environment.insert("FAKE", fake);
        environment.insert("KINDS", QString::number(Kinds));
        return {.Executable = _fake,
                .Folder = _folder.filePath("cache"),
                .ViewSize = {432, 912},
                .Cores = cores,
                .Driver = {.Name = "Test driver 1.0", .KeepsCache = true, .CacheFolder = _driverCache},
                .Environment = environment};
    }

    /// Runs the event loop, and the clock along with real time, until `condition` holds; false after 10 s.
    bool RunUntil(const std::function<bool()>& condition) {
        const Seconds start = _clock.Now();
        QElapsedTimer timer;
        timer.start();
        return WaitUntil(
            [&] {
                _clock.Step(start + Seconds(static_cast<double>(timer.nsecsElapsed()) / 1e9) - _clock.Now());
                return condition();
            },
            std::chrono::seconds(10));
    }
    static bool HasEnded(const Start& start) { return start.Gate.IsOpen() && !start.Helpers.IsRunning(); }

    QStringList Lines(const QString& name) const {
        QFile file(_folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    std::vector<qint64> Processes() const {
        std::vector<qint64> processes;
        for (const QString& line : Lines("processes")) processes.push_back(line.toLongLong());
        return processes;
    }
    bool AllHaveEnded() const { return std::ranges::none_of(Processes(), IsAlive); }
    /// Runs a start with helpers that report all, to its end.
    void WarmUp() {
        Start first(_clock, Options("all"));
        ASSERT_TRUE(RunUntil([&] { return HasEnded(first); }));
    }
    /// How many helpers a start with these options runs.
    std::size_t HelpersOf(WarmUpHelpers::Options options) {
        const Start start(_clock, std::move(options));
        return start.Helpers.HelperCount();
    }

    Clock _clock;
    QTemporaryDir _folder;
    QString _fake = _folder.filePath("helper");
    QString _driverCache = _folder.filePath("driver");
    QString _mark = _folder.filePath("cache/warmed-up-smooth");
    QString _lock = _folder.filePath("cache/warm-up.lock");
};

TEST_F(Helpers, LeaveAMarkOnlyOnceEveryKindHasBeenReported) {
    for (const char* fake : {"nothing", "some"}) {
        Start start(_clock, Options(fake));
        ASSERT_TRUE(RunUntil([&] { return HasEnded(start); })) << fake;
        EXPECT_FALSE(start.Gate.AllKept()) << fake;
        EXPECT_NE(HelpersOf(Options("all")), 0U) << fake << " left a mark";
    }
    WarmUp();
    EXPECT_EQ(HelpersOf(Options("all")), 0U);
}

// For a program that it finds in its cache, the driver makes other code than for one that it compiles, and the app
// finds them all there: a share counts as drawn once a second helper has drawn it.
TEST_F(Helpers, DrawEachShareAgainInANewProcessAndReportWhatThatOneDrew) {
    {
        const Start start(_clock, Options("once"));
        ASSERT_TRUE(RunUntil([&] { return Lines("calls").size() == 2; }));
        EXPECT_EQ(Lines("calls").at(0), Lines("calls").at(1));
        EXPECT_FALSE(start.AllowsCommon(0)) << "reported by the first helper";
        EXPECT_TRUE(start.AllowsNeeded(0));
    }
    QFile::remove(_folder.filePath("calls"));
    Start start(_clock, Options("all"));
    ASSERT_TRUE(RunUntil([&] { return HasEnded(start); }));
    EXPECT_EQ(Lines("calls").size(), 2);
    EXPECT_TRUE(start.Gate.AllKept());
}

TEST_F(Helpers, TakeTheMarkForOneBuildEffectsViewDriverAndItsCacheAlone) {
    WarmUp();
    EXPECT_EQ(HelpersOf(Options("all")), 0U);

    auto otherDriver = Options("all");
    otherDriver.Driver.Name = "Test driver 1.1";
    EXPECT_NE(HelpersOf(otherDriver), 0U);
    auto sharp = Options("all");
    sharp.SmoothEdges = false;
    EXPECT_NE(HelpersOf(sharp), 0U) << "with other effects the driver makes other programs";
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(version + ".1");
    EXPECT_NE(HelpersOf(Options("all")), 0U);
    QCoreApplication::setApplicationVersion(version);
    EXPECT_EQ(HelpersOf(Options("all")), 0U);

    // As when the user clears the driver's cache.
    QDir(_driverCache).removeRecursively();
    EXPECT_NE(HelpersOf(Options("all")), 0U);
    QDir().mkpath(_driverCache);
    EXPECT_NE(HelpersOf(Options("all")), 0U);

    // The driver's programs for reading a map differ as its sides are powers of two or not, and the view's effects read
    // maps of the view's size.
    WarmUp();
    auto otherView = Options("all");
    otherView.ViewSize = {640, 910};
    EXPECT_EQ(HelpersOf(otherView), 0U) << "no side is a power of two, as in the view warmed up for";
    otherView.ViewSize = {512, 912};
    {
        const Start start(_clock, otherView);
        ASSERT_TRUE(RunUntil([&] { return HasEnded(start); }));
    }
    EXPECT_TRUE(Lines("calls").last().endsWith(" 16x18")) << Lines("calls").last().toStdString();
    EXPECT_NE(HelpersOf(Options("all")), 0U);
}

TEST_F(Helpers, ReplaceWhatStandsWhereTheMarkOrTheLockBelongs) {
    const auto garbage = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("\x17garbage\n\xff\x01") > 0;
    };
    const auto folder = [](const QString& path) { return QDir().mkpath(path + "/within"); };
    const struct {
        const char* name;
        QString path;
        std::function<bool(const QString&)> make;
    } cases[] = {
        {"a folder for the mark", _mark, folder},
        {"a spoilt mark", _mark, garbage},
        {"a mark of gigabytes", _mark,
         [](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.resize(qint64{3} << 30);
         }},
        {"a folder for the lock", _lock, folder},
        {"a spoilt lock", _lock, garbage},
    };
    for (const auto& spoilt : cases) {
        QDir(_folder.filePath("cache")).removeRecursively();
        QDir().mkpath(_folder.filePath("cache"));
        ASSERT_TRUE(spoilt.make(spoilt.path)) << spoilt.name;
        const LogCapture log;
        WarmUp();
        EXPECT_TRUE(log.Contains("replaced")) << spoilt.name;
        EXPECT_EQ(HelpersOf(Options("all")), 0U) << spoilt.name;
    }
}

TEST_F(Helpers, HoldNothingBackLongerThanThePatienceOnTheAppsClock) {
    const Start start(_clock, Options("hang"));
    ASSERT_TRUE(WaitUntil([&] { return Processes().size() == start.Helpers.HelperCount(); }));
    _clock.Step(WarmUpHelpers::Patience - Seconds(0.1));
    EXPECT_FALSE(start.Gate.IsOpen());
    _clock.Step(Seconds(0.1));
    EXPECT_TRUE(start.Gate.IsOpen());
    EXPECT_TRUE(WaitUntil([&] { return AllHaveEnded(); }, std::chrono::seconds(2)));
}

// However the app ends: when it is destroyed, all at once, and when it is killed; then its lock, which names a process
// that is gone, keeps no later start from warming up.
TEST_F(Helpers, EndWithinHalfASecondOfTheirApp) {
    auto start = std::make_unique<Start>(_clock, Options("hang", 6));
    ASSERT_TRUE(WaitUntil([&] { return Processes().size() == start->Helpers.HelperCount(); }));
    QElapsedTimer timer;
    timer.start();
    start.reset();
    EXPECT_LT(timer.elapsed(), 500);
    EXPECT_TRUE(AllHaveEnded());

    QFile::remove(_folder.filePath("processes"));
    QProcess app;
    app.setProcessEnvironment(Options("hang").Environment);
    app.start(WARM_UP_PARENT, {_fake, _folder.filePath("cache")});
    ASSERT_TRUE(app.waitForStarted());
    ASSERT_TRUE(WaitUntil([&] { return Processes().size() == 3; }));
    app.kill();
    ASSERT_TRUE(app.waitForFinished());
    EXPECT_TRUE(WaitUntil([&] { return AllHaveEnded(); }, std::chrono::milliseconds(500)));

    ASSERT_TRUE(QFile::exists(_lock));
    WarmUp();
    EXPECT_EQ(HelpersOf(Options("all")), 0U);
}

TEST_F(Helpers, FollowTheCoresAndPassOnNoProbe) {
    const struct {
        int cores;
        QStringList calls;
    } cases[] = {
        {1, {"--internal-warm-up 0 1 1 18x18"}},
        {3, {"--internal-warm-up 0 1 1 18x18"}},
        {4, {"--internal-warm-up 0 2 1 18x18", "--internal-warm-up 1 2 1 18x18"}},
    };
    for (const auto& machine : cases) {
        QFile::remove(_folder.filePath("calls"));
        auto options = Options("nothing", machine.cores);
        options.Environment.insert("LD_PRELOAD", "/nowhere/probes.so");
        options.Environment.insert("KAVREL_PROBE_FILE", _folder.filePath("frames"));
        const Start start(_clock, options);
        ASSERT_TRUE(RunUntil([&] { return HasEnded(start); }));
        QStringList calls = Lines("calls");
        calls.sort();
        EXPECT_EQ(calls, machine.calls) << machine.cores;
        const QStringList environment = Lines("environment");
        EXPECT_TRUE(environment.contains("FAKE=nothing"));
        EXPECT_FALSE(environment.join('\n').contains("probes.so"));
        EXPECT_FALSE(environment.join('\n').contains("KAVREL_PROBE_FILE"));
    }
    EXPECT_EQ(HelpersOf(Options("nothing", 64)), 3U) << "each holds a third of what the app does";
}

// The later start makes what its scenes need itself meanwhile, since it cannot know when the other's helpers are done,
// and draws ahead of need only once their mark says that the driver's cache holds it all.
TEST_F(Helpers, OfTwoStartsAtOnceRunOnlyInOne) {
    Start first(_clock, Options("slow"));
    Start second(_clock, Options("slow"));
    EXPECT_NE(first.Helpers.HelperCount(), 0U);
    EXPECT_EQ(second.Helpers.HelperCount(), 0U);
    EXPECT_TRUE(second.AllowsNeeded(0));
    EXPECT_FALSE(second.AllowsCommon(0)) << "the first one's helpers are not done yet";
    const Seconds started = _clock.Now();
    ASSERT_TRUE(RunUntil([&] { return second.Gate.AllKept(); }));
    EXPECT_LT(_clock.Now() - started, WarmUpHelpers::Patience);
    EXPECT_EQ(second.Helpers.HelperCount(), 0U);
}

// As where the cache cannot be written: what the menu drew ahead would be compiled in its frames.
TEST_F(Helpers, DrawNothingAheadWhileAnotherLiveStartHoldsTheLock) {
    QDir().mkpath(_folder.filePath("cache"));
    QLockFile held(_lock);
    ASSERT_TRUE(held.tryLock(0));
    const Start start(_clock, Options("all"));
    EXPECT_EQ(start.Helpers.HelperCount(), 0U);
    EXPECT_TRUE(start.AllowsNeeded(0));
    _clock.Step(WarmUpHelpers::Patience + Seconds(1));
    for (std::size_t kind = 0; kind < Kinds; ++kind) EXPECT_FALSE(start.AllowsCommon(kind)) << kind;
    EXPECT_FALSE(start.Kinds.Any(State::Kept));
}

// A kind that a scene waits for is drawn next by the helper whose share holds it, and let through once it has drawn it
// once, before the helper is done.
TEST_F(Helpers, AskTheHelperForWhatASceneWaitsForAndLetItThroughOnceMade) {
    Start start(_clock, Options("asked"));
    ASSERT_TRUE(WaitUntil([&] { return Processes().size() == start.Helpers.HelperCount(); }));
    start.Kinds.Need(Common[2]);
    ASSERT_TRUE(RunUntil([&] { return start.AllowsNeeded(2); }));
    EXPECT_EQ(Lines("asked"), QStringList{"need 2"});
    EXPECT_FALSE(start.AllowsCommon(2));
    EXPECT_FALSE(start.AllowsNeeded(1));
    EXPECT_TRUE(start.Helpers.IsRunning());
}

TEST_F(Helpers, DrawNothingAheadWhereNothingCanBeKept) {
    auto uncached = Options("all");
    uncached.Driver.KeepsCache = false;
    auto unwritable = Options("all");
    QFile(_folder.filePath("file")).open(QIODevice::WriteOnly);
    unwritable.Folder = _folder.filePath("file/cache");
    for (const auto& options : {uncached, unwritable}) {
        const Start start(_clock, options);
        EXPECT_EQ(start.Helpers.HelperCount(), 0U);
        EXPECT_FALSE(start.Kinds.WarmsAhead());
        EXPECT_TRUE(start.Gate.IsOpen());
    }
}

// The graphics context made, Mesa's folder is there wherever it keeps a cache for the process.
TEST(GraphicsDriver, KnowsWhetherAndWhereMesaKeepsItsCache) {
    const QTemporaryDir folder;
    QFile(folder.filePath("file")).open(QIODevice::WriteOnly);
    for (const char* made : {"user/mesa_shader_cache", "mesa/mesa_shader_cache", "home/.cache/mesa_shader_cache"})
        QDir().mkpath(folder.filePath(made));
    const struct {
        QString name, value;
        bool keeps;
        QString cache;
    } cases[] = {
        {"XDG_CACHE_HOME", folder.filePath("user"), true, folder.filePath("user/mesa_shader_cache")},
        {"MESA_SHADER_CACHE_DIR", folder.filePath("mesa"), true, folder.filePath("mesa/mesa_shader_cache")},
        // As where Mesa could not make it, its parent not being there yet: made later, it is no cache of the process.
        {"MESA_SHADER_CACHE_DIR", folder.filePath("later/mesa"), false, {}},
        {"MESA_SHADER_CACHE_DIR", folder.filePath("file/mesa"), false, {}},
        {"MESA_SHADER_CACHE_DISABLE", "true", false, {}},
        {"MESA_SHADER_CACHE_DISABLE", "1", false, {}},
        {"MESA_SHADER_CACHE_DISABLE", "false", true, {}},
    };
    for (const auto& machine : cases) {
        QProcessEnvironment environment;
        environment.insert("HOME", folder.filePath("home"));
        environment.insert(machine.name, machine.value);
        const GraphicsDriver driver = GraphicsDriver::OfThisMachine(
            environment, "Mesa | llvmpipe (LLVM 15.0.6, 256 bits) | 4.5 (Core Profile) Mesa 22.3.6");
        EXPECT_EQ(driver.KeepsCache, machine.keeps) << machine.name.toStdString() << "=" << machine.value.toStdString();
        if (!machine.cache.isEmpty()) EXPECT_EQ(driver.CacheFolder, machine.cache);
    }
}

}  // namespace
}  // namespace kavrel::test
