#pragma once

#include <memory>
#include <vector>

#include <QLockFile>
#include <QProcess>
#include <QString>
#include <QTimer>

#include "engine/render/quick3d/WarmUpGate.h"

namespace kavrel::render {

/// Runs helper processes that draw the warm-up off screen, each a share of it (`WarmUpShares`), and reports each step
/// to the gate once drawn, so that the graphics driver has compiled its programs, and keeps them in its cache on disk,
/// before the app's own warm-up draws them.
///
/// The gate opens whole when every helper has ended, or has failed to start, or when they take too long; from then on
/// the app's warm-up goes on by itself.
///
/// Once all have drawn their share, a stamp in `folder` says so, and later starts of the same build run none: the
/// driver's cache keeps what they made. Nor do they run while another start's helpers do.
class WarmUpHelper {
public:
    /// The internal command-line option that makes the app's executable such a helper. The share's number follows it,
    /// then 1 if edges are smoothed, else 0.
    static constexpr const char* Option = "--internal-warm-up";

    /// Starts `executable` once for each share, unless the stamp in `folder` says that it is done.
    WarmUpHelper(const QString& executable, bool smoothEdges, const QString& folder);
    /// Ends the helpers that still run.
    ~WarmUpHelper();

    WarmUpGate& Gate() { return _gate; }
    /// Whether its helpers run, or ran.
    bool HasHelpers() const { return !_processes.empty(); }

private:
    void Ended(bool drewShare);

    WarmUpGate _gate;
    QString _stamp;
    QLockFile _lock;
    bool _allDrew = true;
    std::vector<std::unique_ptr<QProcess>> _processes;
    std::size_t _running = 0;
    QTimer _timeOut;
};

}  // namespace kavrel::render
