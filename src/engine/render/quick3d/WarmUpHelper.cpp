/*
 * Starts one process for each share and hands every line that it prints to the gate. Each process
 * ends in `Ended`, from `finished` or from a failed start, and the last one to do so opens the
 * gate, stops the timer and releases the lock. The stamp is written only if every share succeeded.
 */
#include "engine/render/quick3d/WarmUpHelper.h"

#include <QCoreApplication>
#include <QDir>

#include "engine/render/quick3d/OffscreenWarmUp.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kavrel::render {
namespace {

/// Far longer than the helpers take from an empty cache, even on a busy machine.
constexpr int TimeOutMs = 30'000;

}  // namespace

WarmUpHelper::WarmUpHelper(const QString& executable, bool smoothEdges, const QString& folder)
    : _stamp(QDir(folder).filePath(QStringLiteral("warmed-up-%1-%2")
                                       .arg(QCoreApplication::applicationVersion(), smoothEdges ? "smooth" : "sharp"))),
      _lock(QDir(folder).filePath(QStringLiteral("warm-up.lock"))) {
    // The lock is tried last and without waiting, so a start that finds the stamp never takes it.
    // On this path no process is made, and `HasHelpers` stays false.
    if (QFile::exists(_stamp) || !QDir().mkpath(folder) || !_lock.tryLock(0)) {
        _gate.Open();
        return;
    }
    _timeOut.setSingleShot(true);
    QObject::connect(&_timeOut, &QTimer::timeout, [this] {
        Log::Warning(QStringLiteral("The warm-up's helpers take too long, and are ended."));
        // Set before the kills, so that no stamp is written. The gate opens at once, while the
        // lock is held until the last killed process reports its end.
        _allDrew = false;
        for (const auto& process : _processes) process->kill();
        _gate.Open();
    });
    const std::size_t shares = WarmUpShares().size();
    for (std::size_t share = 0; share < shares; ++share) {
        QProcess& process = *_processes.emplace_back(std::make_unique<QProcess>());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [this, &process] {
            while (process.canReadLine()) _gate.Read(process.readLine());
        });
        QObject::connect(&process, &QProcess::finished, [this, &process](int code, QProcess::ExitStatus status) {
            while (process.canReadLine()) _gate.Read(process.readLine());
            Ended(status == QProcess::NormalExit && code == 0);
        });
        QObject::connect(&process, &QProcess::errorOccurred, [this, &process](QProcess::ProcessError error) {
            // Other errors, such as a crash, are followed by `finished`, which counts the process
            // there. A failed start has no `finished`, so it is counted here, and each process
            // lowers `_running` once.
            if (error != QProcess::FailedToStart) return;
            Log::Warning(QStringLiteral("A helper of the warm-up cannot start: ") + process.errorString());
            Ended(false);
        });
        ++_running;
        process.start(executable, {Option, QString::number(share), QString::number(int(smoothEdges))},
                      QIODevice::ReadOnly);
    }
    if (_running == 0) _gate.Open();
    _timeOut.start(TimeOutMs);
}

WarmUpHelper::~WarmUpHelper() {
    for (const auto& process : _processes) {
        // Without this, the kill would call back into `Ended` during destruction.
        process->disconnect();
        if (process->state() == QProcess::NotRunning) continue;
        process->kill();
        process->waitForFinished(1000);
    }
}

void WarmUpHelper::Ended(bool drewShare) {
    _allDrew = _allDrew && drewShare;
    if (_running > 0) --_running;
    if (_running > 0) return;
    _gate.Open();
    _timeOut.stop();
    if (_allDrew) {
        try {
            Files::Write(_stamp, {});
        } catch (const std::exception& error) {
            Log::Warning(QStringLiteral("The warm-up's stamp cannot be kept: ") + error.what());
        }
    }
    _lock.unlock();
}

}  // namespace kavrel::render
