#include "warmup/WarmUpHelpers.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/App.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "warmup/OffscreenHelper.h"

#ifdef Q_OS_LINUX
#include <csignal>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace kavrel {
namespace {

/// The app's drawing thread, and one that its workers and the simulator share.
constexpr int AppCores = 2;
/// Each helper holds 60 to 70 MB while it draws, most of it the graphics stack's own whatever its share, and the app
/// 150 to 230 MB: with more at once, they would hold more than 450 MB together. Three draw the costly programs two
/// each.
constexpr int MostHelpers = 3;
constexpr Seconds LockPolling{0.1};
/// A lock file older than this that no process holds is taken for a stale one: a start writes its own at once, and
/// holds it while its helpers run.
constexpr int StaleLockMs = 100;
constexpr QByteArrayView MarkHeading = "Kavrel AR warm-up\n";
/// Those of the frame probes (tools/probe-frames): a helper would count its frames as the app's, and truncate them.
constexpr const char* ProbeVariables[] = {"LD_PRELOAD", "KAVREL_PROBE_FILE"};

/// Makes the helper end with the app, however the app ends, and run behind it. Runs in the child before it becomes the
/// helper, so it only makes system calls.
void TieToApp([[maybe_unused]] qint64 app) {
#ifdef Q_OS_LINUX
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The app may have ended before that took hold.
    if (getppid() != app) _exit(EXIT_FAILURE);
    constexpr int BackgroundNiceness = 10;
    setpriority(PRIO_PROCESS, 0, BackgroundNiceness);
#endif
}

}  // namespace

WarmUpHelpers::WarmUpHelpers(WarmUpGate& gate, Clock& clock, Options options)
    : _gate(gate),
      _clock(clock),
      _options(std::move(options)),
      _mark(QDir(_options.Folder).filePath(_options.SmoothEdges ? "warmed-up-smooth" : "warmed-up-sharp")),
      _lockFile(QDir(_options.Folder).filePath("warm-up.lock")),
      _lock(_lockFile) {
    if (!_options.Driver.KeepsCache) {
        Log::Info(QStringLiteral("The graphics driver keeps no cache on disk: nothing is drawn ahead of need."));
        _gate.WarmNothingAhead();
        return;
    }
    if (!QDir().mkpath(_options.Folder) || !QFileInfo(_options.Folder).isWritable()) {
        Log::Info(QStringLiteral("The cache folder cannot be written, so no warm-up is kept: nothing is drawn ahead of "
                                 "need. ") +
                  _options.Folder);
        _gate.WarmNothingAhead();
        return;
    }
    if (MarkHolds()) return;
    _gate.Close();
    _gate.OnNeed([this](std::size_t kind) { Need(kind); });
    _lock.setStaleLockTime(StaleLockMs);
    Spawn(GiveUpAfterPatience(this, &_clock));
    if (TakeLock()) {
        Start();
    } else {
        // When the other start is done, its mark may spare this one the helpers; until then, what a scene needs is not
        // held back for helpers that this start may never run.
        _gate.StopWaiting();
        Spawn(WaitForOtherStart(this, &_clock));
    }
}

WarmUpHelpers::~WarmUpHelpers() {
    _gate.OnNeed({});
    for (const auto& process : _processes) {
        process->disconnect();
        if (process->state() != QProcess::NotRunning) process->kill();
    }
    for (const auto& process : _processes) process->waitForFinished();
}

Task<> WarmUpHelpers::WaitForOtherStart(WeakRef<WarmUpHelpers> self, Clock* clock) {
    do {
        co_await clock->Delay(LockPolling);
        if (!self || self->_patienceIsOver) co_return;
    } while (!self->TakeLock());
    if (self->MarkHolds()) {
        self->_lock.unlock();
        self->_gate.Open();
    } else {
        self->Start();
    }
}

Task<> WarmUpHelpers::GiveUpAfterPatience(WeakRef<WarmUpHelpers> self, Clock* clock) {
    co_await clock->Delay(Patience);
    if (!self) co_return;
    self->_patienceIsOver = true;
    if (!self->_gate.AllReported()) {
        Log::Warning(QStringLiteral(
            "The warm-up takes too long: what its helpers have not drawn waits no more, and is made only "
            "when it is needed."));
        self->_gate.StopWaiting();
    }
    for (const auto& process : self->_processes) {
        if (process->state() != QProcess::NotRunning) process->kill();
    }
}

std::optional<QByteArray> WarmUpHelpers::MarkText() const {
    // Where nobody knows the driver's cache, only the driver and the build can be told.
    QString cache = QStringLiteral("unknown");
    if (!_options.Driver.CacheFolder.isEmpty()) {
        cache = FolderIdentity(_options.Driver.CacheFolder);
        if (cache.isEmpty()) return std::nullopt;
    }
    return MarkHeading.toByteArray() +
           QStringLiteral("build %1 %2\nedges %3\nview %4\ndriver %5\ncache %6\n")
               .arg(QCoreApplication::applicationVersion(), QString::fromLatin1(App::WarmUpKindsKey()),
                    _options.SmoothEdges ? "smooth" : "sharp", DrawnSize(), _options.Driver.Name, cache)
               .toUtf8();
}

bool WarmUpHelpers::MarkHolds() {
    const QFileInfo info(_mark);
    if (info.isDir()) {
        Log::Warning(QStringLiteral("A folder stands where the warm-up's mark belongs, and is replaced: ") + _mark);
        QDir(_mark).removeRecursively();
        return false;
    }
    if (!info.exists()) return false;
    QByteArray text;
    try {
        text = Files::Read(_mark);
    } catch (const FileError& error) {
        Log::Warning(QStringLiteral("The warm-up's mark cannot be read: ") + error.what());
        return false;
    }
    if (!text.startsWith(MarkHeading)) {
        Log::Warning(QStringLiteral("The warm-up's mark is spoilt, and is replaced: ") + _mark);
        QFile::remove(_mark);
        return false;
    }
    if (text == MarkText()) return true;
    Log::Info(
        QStringLiteral("The warm-up's mark is of another build, driver or cache of the driver's: it is warmed up "
                       "anew."));
    return false;
}

bool WarmUpHelpers::TakeLock() {
    const QFileInfo info(_lockFile);
    if (info.isDir()) {
        Log::Warning(QStringLiteral("A folder stands where the warm-up's lock belongs, and is replaced: ") + _lockFile);
        QDir(_lockFile).removeRecursively();
    } else if (info.exists() && !_saidLockIsSpoilt) {
        qint64 process = 0;
        QString host;
        QString application;
        // What cannot be read as a lock is taken for a stale one, and replaced.
        if (!_lock.getLockInfo(&process, &host, &application)) {
            Log::Warning(QStringLiteral("The warm-up's lock is spoilt, and is replaced: ") + _lockFile);
            _saidLockIsSpoilt = true;
        }
    }
    return _lock.tryLock(0);
}

void WarmUpHelpers::Start() {
    _shares = App::WarmUpShares(static_cast<std::size_t>(std::clamp(_options.Cores - AppCores, 1, MostHelpers)));
    for (Share& share : _shares) std::ranges::sort(share);
    // Counted at once: a helper that fails to start may say so before the next is started.
    _running = _shares.size();
    _firstHelpers.assign(_shares.size(), nullptr);
    for (std::size_t share = 0; share < _shares.size(); ++share) StartHelper(share, Round::First);
}

void WarmUpHelpers::StartHelper(std::size_t share, Round round) {
    QProcessEnvironment environment = _options.Environment;
    for (const char* name : ProbeVariables) environment.remove(name);
    QProcess& process = *_processes.emplace_back(std::make_unique<QProcess>());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setChildProcessModifier([app = QCoreApplication::applicationPid()] { TieToApp(app); });
    if (round == Round::First) _firstHelpers[share] = &process;
    auto reported = std::make_shared<Share>();
    QObject::connect(&process, &QProcess::readyReadStandardOutput,
                     [this, &process, round, reported] { Read(process, round, *reported); });
    QObject::connect(
        &process, &QProcess::finished, [this, &process, reported, share, round](int code, QProcess::ExitStatus status) {
            Read(process, round, *reported);
            std::ranges::sort(*reported);
            const bool drewAll =
                status == QProcess::NormalExit && code == 0 && std::ranges::includes(*reported, _shares[share]);
            if (round == Round::First) {
                _firstHelpers[share] = nullptr;
                for (const std::size_t index : *reported) _gate.ReportDrawnOnce(index);
                // A scene that needs what it did not draw makes that itself.
                for (const std::size_t index : _shares[share]) _gate.GiveUp(index);
            }
            if (round == Round::First && drewAll && !_patienceIsOver) {
                StartHelper(share, Round::Again);
                return;
            }
            if (round == Round::Again) {
                for (const std::size_t index : *reported) _gate.Report(index);
                if (_gate.AllReported()) _gate.Open();
            }
            Ended();
        });
    QObject::connect(&process, &QProcess::errorOccurred, [this, &process, share, round](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        Log::Warning(QStringLiteral("A helper of the warm-up cannot start: ") + process.errorString());
        if (round == Round::First) {
            _firstHelpers[share] = nullptr;
            for (const std::size_t index : _shares[share]) _gate.GiveUp(index);
        }
        Ended();
    });
    process.start(_options.Executable,
                  {OffscreenHelper::Option, QString::number(share), QString::number(_shares.size()),
                   QString::number(int(_options.SmoothEdges)), DrawnSize()},
                  QIODevice::ReadWrite);
}

QString WarmUpHelpers::DrawnSize() const {
    const QSize size = OffscreenHelper::DrawnSize(_options.ViewSize);
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

void WarmUpHelpers::Read(QProcess& process, Round round, Share& kept) {
    while (process.canReadLine()) {
        const auto report = OffscreenHelper::ReadReport(process.readLine());
        if (!report) continue;
        if (report->Kept) {
            kept.push_back(report->Kind);
        } else if (round == Round::First) {
            _gate.ReportDrawnOnce(report->Kind);
        }
    }
}

void WarmUpHelpers::Need(std::size_t kind) {
    for (std::size_t share = 0; share < _shares.size(); ++share) {
        QProcess* helper = _firstHelpers[share];
        if (helper && helper->state() == QProcess::Running && std::ranges::binary_search(_shares[share], kind)) {
            helper->write(OffscreenHelper::Need(kind));
        }
    }
}

void WarmUpHelpers::Ended() {
    if (_running > 0) --_running;
    if (_running > 0) return;
    _gate.StopWaiting();
    if (_gate.AllReported()) {
        if (const auto text = MarkText()) {
            try {
                Files::Write(_mark, *text);
            } catch (const FileError& error) {
                Log::Warning(QStringLiteral("The warm-up's mark cannot be kept: ") + error.what());
            }
        }
    }
    _lock.unlock();
}

}  // namespace kavrel
