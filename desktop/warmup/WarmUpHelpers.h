#pragma once

#include <cstddef>
#include <memory>

#include <QProcessEnvironment>
#include <QSize>
#include <QString>

#include "app/WarmUpGateByNumber.h"
#include "platform/Clock.h"
#include "platform/Task.h"
#include "platform/WeakRef.h"
#include "warmup/GraphicsDriver.h"
#include "warmup/HelperRounds.h"
#include "warmup/WarmUpLock.h"
#include "warmup/WarmUpMark.h"

namespace kavrel {

/// Has helper processes of the app draw the common kinds of material off screen as it starts (`HelperRounds`), so that
/// the graphics driver compiles their programs on other cores, and keeps them in its cache on disk, before the app's
/// own warm-up draws them. It decides whether they run, and tells the app's gate when no more will come of them.
///
/// Helpers run only where they pay. Where the driver keeps no cache, or the user's cache folder cannot be written,
/// nothing is drawn ahead of need at all. Once every kind has been reported kept, a mark in that folder says so
/// (`WarmUpMark`), and later starts run none while it holds. Two starts never run helpers at once (`WarmUpLock`): the
/// later one waits for the other's, and then reads the mark, making what a scene needs meanwhile itself. A kind that a
/// scene waits for is asked of the helper that is to draw it, which draws it next. A helper never outlives the app,
/// however that ends; and what is not reported within `Patience` on the app's clock is no longer held back, and is made
/// only when needed.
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
    WarmUpHelpers(WarmUpGateByNumber& gate, Clock& clock, Options options);
    /// Ends the helpers that still run, all at once.
    ~WarmUpHelpers();

    /// How many helpers it has started.
    std::size_t HelperCount() const { return _rounds ? _rounds->HelperCount() : 0; }
    /// Whether any of them still runs.
    bool IsRunning() const { return _rounds && _rounds->IsRunning(); }

private:
    static Task<> WaitForOtherStart(WeakRef<WarmUpHelpers> self, Clock* clock);
    static Task<> GiveUpAfterPatience(WeakRef<WarmUpHelpers> self, Clock* clock);

    void Start();
    /// Every share's last helper has ended.
    void Ended();
    /// Nothing more is to come of helpers for now: the gate opens where the mark says that the driver's cache holds
    /// every kind, and otherwise lets through what a scene needs, while holding back from drawing ahead of need what
    /// no helper has kept. The one place where the gate is opened or stops waiting.
    void Settle(bool marked);

    WarmUpGateByNumber& _gate;
    Clock& _clock;
    Options _options;
    WarmUpMark _mark;
    WarmUpLock _lock;
    std::unique_ptr<HelperRounds> _rounds;
    bool _patienceIsOver = false;
};

}  // namespace kavrel
