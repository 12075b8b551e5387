#pragma once

#include <memory>
#include <vector>

#include <QProcess>
#include <QTimer>

#include "engine/render/quick3d/WarmUpGate.h"

namespace kavrel::render {

/// Runs helper processes that draw the warm-up off screen, each a share of it (`WarmUpShares`), and reports each step
/// to the gate once drawn, so that the graphics driver has compiled its programs, and keeps them in its cache on disk,
/// before the app's own warm-up draws them.
///
/// The gate opens whole when every helper has ended, or has failed to start, or when they take too long; from then on
/// the app's warm-up goes on by itself.
class WarmUpHelper {
public:
    /// The internal command-line option that makes the app's executable such a helper. The share's number follows it,
    /// then 1 if edges are smoothed, else 0.
    static constexpr const char* Option = "--internal-warm-up";

    /// Starts `executable` once for each share.
    WarmUpHelper(const QString& executable, bool smoothEdges);
    /// Ends the helpers that still run.
    ~WarmUpHelper();

    WarmUpGate& Gate() { return _gate; }

private:
    void Ended();

    WarmUpGate _gate;
    std::vector<std::unique_ptr<QProcess>> _processes;
    std::size_t _running = 0;
    QTimer _timeOut;
};

}  // namespace kavrel::render
