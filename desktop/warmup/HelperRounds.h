#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

#include "app/App.h"

namespace kavrel {

/// The helper processes of one warm-up (`OffscreenHelper`), in two rounds: each share of the common kinds is drawn by
/// a first helper and then again by a second. For a program that it finds in its cache, the driver makes other code
/// than for one that it compiles, and the app is always such a later process. So a kind counts as made once its first
/// helper has drawn it, which is enough for a scene that needs it, and as kept once the second has drawn it too. What
/// they report goes to the gate; a share whose first helper fails is given up.
class HelperRounds {
public:
    struct Options {
        /// The app's executable, which becomes a helper with `OffscreenHelper::Option`.
        QString Executable;
        bool SmoothEdges = true;
        /// As the helpers are to draw (`OffscreenHelper::PictureSize`).
        QSize PictureSize;
        QProcessEnvironment Environment;
    };

    /// Starts a first helper for each share. `ended` is called once the last helper of every share has ended. The gate
    /// must outlive this.
    HelperRounds(WarmUpGateByNumber& gate, Options options, std::vector<WarmUpShare> shares,
                 std::function<void()> ended);
    /// Ends the helpers that still run, all at once.
    ~HelperRounds();

    /// Asks the first helper of the kind's share, while it runs, to draw it next.
    void Need(std::size_t kind);
    /// Ends every helper that runs, and starts none again.
    void EndAll();

    std::size_t HelperCount() const { return _processes.size(); }
    /// Whether the last helper of any share has not ended.
    bool IsRunning() const { return _running > 0; }

private:
    enum class Round { First, Again };

    void StartHelper(std::size_t share, Round round);
    /// Reads the helper's reports that have come: those of kinds made once it passes on at once, in the first round,
    /// and those of kinds kept it collects.
    void Read(QProcess& process, Round round, WarmUpShare& kept);
    /// The share's first helper has ended, or could not start: no helper will draw what it has not made.
    void FirstRoundEnded(std::size_t share);
    /// A share's last helper has ended.
    void Ended();

    WarmUpGateByNumber& _gate;
    Options _options;
    /// Each in order.
    std::vector<WarmUpShare> _shares;
    std::function<void()> _ended;
    std::vector<std::unique_ptr<QProcess>> _processes;
    /// Each share's first helper while it runs, by share.
    std::vector<QProcess*> _firstHelpers;
    /// The shares whose last helper has not ended.
    std::size_t _running = 0;
    bool _ending = false;
};

}  // namespace kavrel
