/*
 * Runs each share of kinds through up to two processes, one after the other, while the shares run
 * side by side. Reports arrive as lines on a helper's standard output and are passed to the gate;
 * requests go the other way, through the first helper's standard input. A first helper that drew
 * its whole share is followed by a second, and any other outcome ends the share. When the count of
 * running shares reaches zero, the owner's callback is called.
 */
#include "warmup/HelperRounds.h"

#include <algorithm>

#include <QCoreApplication>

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

/// Those of the frame probes (tools/probe-frames): a helper would count its frames as the app's, and truncate them.
constexpr const char* ProbeVariables[] = {"LD_PRELOAD", "KAVREL_PROBE_FILE"};

/// Makes the helper end with the app, however the app ends, and run behind it. Runs in the child before it becomes the
/// helper, so it only makes system calls.
void TieToApp([[maybe_unused]] qint64 app) {
#ifdef Q_OS_LINUX
    // The kernel clears this setting on fork but keeps it across exec, so it has to be made here,
    // in the child.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The app may have ended before that took hold.
    if (getppid() != app) _exit(EXIT_FAILURE);
    constexpr int BackgroundNiceness = 10;
    setpriority(PRIO_PROCESS, 0, BackgroundNiceness);
#endif
}

}  // namespace

HelperRounds::HelperRounds(WarmUpGateByNumber& gate, Options options, std::vector<WarmUpShare> shares,
                           std::function<void()> ended)
    : _gate(gate), _options(std::move(options)), _shares(std::move(shares)), _ended(std::move(ended)) {
    // Both std::ranges::includes and the binary search in Need rely on this order.
    for (WarmUpShare& share : _shares) std::ranges::sort(share);
    // Counted at once: a helper that fails to start may say so before the next is started.
    _running = _shares.size();
    _firstHelpers.assign(_shares.size(), nullptr);
    for (std::size_t share = 0; share < _shares.size(); ++share) StartHelper(share, Round::First);
}

HelperRounds::~HelperRounds() {
    for (const auto& process : _processes) {
        // Disconnected first, so that no handler runs on a half-destroyed object or starts another
        // helper.
        process->disconnect();
        if (process->state() != QProcess::NotRunning) process->kill();
    }
    // Waits only after all have been killed, so that they end side by side rather than in turn.
    for (const auto& process : _processes) process->waitForFinished();
}

void HelperRounds::EndAll() {
    // Set before the kills: a first helper may already have exited well with its signal still to
    // be handled, and would otherwise be followed by a second.
    _ending = true;
    for (const auto& process : _processes) {
        if (process->state() != QProcess::NotRunning) process->kill();
    }
}

void HelperRounds::StartHelper(std::size_t share, Round round) {
    QProcessEnvironment environment = _options.Environment;
    for (const char* name : ProbeVariables) environment.remove(name);
    // Held by pointer, so the references that the handlers capture stay valid as the vector grows.
    // Ended processes stay in it until destruction, so HelperCount counts both rounds.
    QProcess& process = *_processes.emplace_back(std::make_unique<QProcess>());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setChildProcessModifier([app = QCoreApplication::applicationPid()] { TieToApp(app); });
    if (round == Round::First) _firstHelpers[share] = &process;
    auto reported = std::make_shared<WarmUpShare>();
    QObject::connect(&process, &QProcess::readyReadStandardOutput,
                     [this, &process, round, reported] { Read(process, round, *reported); });
    QObject::connect(
        &process, &QProcess::finished, [this, &process, reported, share, round](int code, QProcess::ExitStatus status) {
            // Takes the lines that came since the last read, before the share is judged.
            Read(process, round, *reported);
            std::ranges::sort(*reported);
            // For a share of 1, 4 and 7, reports of 1 and 7 are not enough, even with exit code 0.
            const bool drewAll =
                status == QProcess::NormalExit && code == 0 && std::ranges::includes(*reported, _shares[share]);
            if (round == Round::First) {
                // What the first helper reports as kept counts only as made, and is told before
                // FirstRoundEnded gives the share up.
                for (const std::size_t kind : *reported) _gate.Made(kind);
                FirstRoundEnded(share);
                if (drewAll && !_ending) {
                    StartHelper(share, Round::Again);
                    // Returns without Ended, as the share still counts as running until its second
                    // helper is done.
                    return;
                }
            } else {
                for (const std::size_t kind : *reported) _gate.Kept(kind);
            }
            Ended();
        });
    QObject::connect(&process, &QProcess::errorOccurred, [this, &process, share, round](QProcess::ProcessError error) {
        // After a crash, QProcess also emits finished, which would count the share twice; after a
        // failed start it does not.
        if (error != QProcess::FailedToStart) return;
        Log::Warning(QStringLiteral("A helper of the warm-up cannot start: ") + process.errorString());
        if (round == Round::First) FirstRoundEnded(share);
        Ended();
    });
    const QSize size = _options.PictureSize;
    process.start(
        _options.Executable,
        {OffscreenHelper::Option, QString::number(share), QString::number(_shares.size()),
         QString::number(int(_options.SmoothEdges)), QStringLiteral("%1x%2").arg(size.width()).arg(size.height())},
        QIODevice::ReadWrite);
}

void HelperRounds::Read(QProcess& process, Round round, WarmUpShare& kept) {
    // A line that has come only in part stays in the process's buffer until its rest arrives.
    while (process.canReadLine()) {
        const auto report = OffscreenHelper::ReadReport(process.readLine());
        if (!report) continue;
        if (report->Kept) {
            kept.push_back(report->Kind);
        } else if (round == Round::First) {
            _gate.Made(report->Kind);
        }
    }
}

void HelperRounds::Need(std::size_t kind) {
    for (std::size_t share = 0; share < _shares.size(); ++share) {
        QProcess* helper = _firstHelpers[share];
        if (helper && helper->state() == QProcess::Running && std::ranges::binary_search(_shares[share], kind)) {
            helper->write(OffscreenHelper::Need(kind));
        }
    }
}

void HelperRounds::FirstRoundEnded(std::size_t share) {
    // Cleared for Need, which asks nothing more of this share from here on.
    _firstHelpers[share] = nullptr;
    // A scene that needs what it did not draw makes that itself.
    for (const std::size_t kind : _shares[share]) _gate.GiveUp(kind);
}

void HelperRounds::Ended() {
    if (_running > 0) --_running;
    if (_running == 0 && _ended) _ended();
}

}  // namespace kavrel
