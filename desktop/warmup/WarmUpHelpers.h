#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

#include "engine/graphics/WarmUpGate.h"
#include "platform/Clock.h"
#include "platform/Task.h"
#include "platform/WeakRef.h"
#include "warmup/GraphicsDriver.h"

namespace kavrel {

/// Has helper processes of the app (`OffscreenHelper`) draw the common kinds of material off screen as it starts,
/// each a share of them, so that the graphics driver compiles their programs on other cores, and keeps them in its
/// cache on disk, before the app's own warm-up draws them. It tells the app's `WarmUpGate` what they report.
///
/// Helpers run only where they pay. Where the driver keeps no cache, or the user's cache folder cannot be written,
/// nothing is drawn ahead of need at all. Once every kind has been reported, a mark in that folder says so for this
/// build, these effects, a view of this kind of size, this driver and its cache as it is now, and later starts run none
/// while all of that holds. Two starts never run helpers at once (a lock beside the mark): the later one waits for the
/// other's, and then reads the mark, making what a scene needs meanwhile itself. A kind that a scene waits for is asked
/// of the helper that is to draw it, which draws it next. A helper never outlives the app, however that ends; and
/// what is not reported within `Patience` on the app's clock is no longer held back, and is made only when needed.
class WarmUpHelpers : public Referable {
public:
    struct Options {
        /// The app's executable, which becomes a helper with `OffscreenHelper::Option`.
        QString Executable;
        /// Keeps the mark and the lock: the user's cache folder.
        QString Folder;
        bool SmoothEdges = true;
        /// The app's view, in pixels, whose size the driver's programs for its effects depend on.
        QSize ViewSize;
        /// The machine's cores, of which the app keeps some for itself.
        int Cores = 1;
        GraphicsDriver Driver;
        /// That of the helpers, less any variable of the frame probes.
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    };

    static constexpr Seconds Patience{5};

    /// Starts the helpers, or waits for another start's, unless none is needed. The gate and the clock must outlive
    /// this.
    WarmUpHelpers(WarmUpGate& gate, Clock& clock, Options options);
    /// Ends the helpers that still run, all at once.
    ~WarmUpHelpers();

    /// How many helpers it has started.
    std::size_t HelperCount() const { return _processes.size(); }
    /// Whether any of them still runs.
    bool IsRunning() const { return _running > 0; }

private:
    static Task<> WaitForOtherStart(WeakRef<WarmUpHelpers> self, Clock* clock);
    static Task<> GiveUpAfterPatience(WeakRef<WarmUpHelpers> self, Clock* clock);

    /// What the mark says when it holds; none while the driver's cache is not there.
    std::optional<QByteArray> MarkText() const;
    /// The size at which the helpers draw, as they are told it.
    QString DrawnSize() const;
    bool MarkHolds();
    bool TakeLock();
    /// Each share is drawn twice, by two helpers in turn: for a program that it finds in its cache, the driver makes
    /// other code than for one that it compiles, and the app is always such a later process. The kinds of a share are
    /// reported once the second has drawn them; a scene that needs one may have it drawn after the first.
    enum class Round { First, Again };
    /// The kinds that one helper draws, by their places in the list of common kinds.
    using Share = std::vector<std::size_t>;

    void Start();
    void StartHelper(std::size_t share, Round round);
    /// Reads the helper's reports that have come: those of kinds made once it passes on at once, in the first round,
    /// and those of kinds kept it collects.
    void Read(QProcess& process, Round round, Share& kept);
    /// Asks the first helper of the kind's share, while it runs, to draw it next.
    void Need(std::size_t kind);
    /// A share's last helper has ended.
    void Ended();

    WarmUpGate& _gate;
    Clock& _clock;
    Options _options;
    QString _mark;
    QString _lockFile;
    QLockFile _lock;
    bool _saidLockIsSpoilt = false;
    /// Each in order.
    std::vector<Share> _shares;
    std::vector<std::unique_ptr<QProcess>> _processes;
    /// Each share's first helper while it runs, by share.
    std::vector<QProcess*> _firstHelpers;
    /// The shares whose last helper has not ended.
    std::size_t _running = 0;
    bool _patienceIsOver = false;
};

}  // namespace kavrel
