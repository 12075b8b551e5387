#include "warmup/WarmUpHelpers.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "app/App.h"
#include "platform/Log.h"
#include "warmup/OffscreenHelper.h"

namespace kavrel {
namespace {

/// The app's drawing thread, and one that its workers and the simulator share.
constexpr int AppCores = 2;
/// Each helper holds 60 to 70 MB while it draws, most of it the graphics stack's own whatever its share, and the app
/// 150 to 230 MB: with more at once, they would hold more than 450 MB together. Three draw the costly programs two
/// each.
constexpr int MostHelpers = 3;
constexpr Seconds LockPolling{0.1};

}  // namespace

WarmUpHelpers::WarmUpHelpers(WarmUpGateByNumber& gate, Clock& clock, Options options)
    : _gate(gate),
      _clock(clock),
      _options(std::move(options)),
      _mark(_options.Folder, _options.SmoothEdges, OffscreenHelper::PictureSize(_options.ViewSize), _options.Driver),
      _lock(_options.Folder) {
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
    if (_mark.Holds()) return;
    _gate.Close();
    _gate.OnNeed([this](std::size_t kind) {
        if (_rounds) _rounds->Need(kind);
    });
    Spawn(GiveUpAfterPatience(this, &_clock));
    if (_lock.TryTake()) {
        Start();
    } else {
        // When the other start is done, its mark may spare this one the helpers; until then, what a scene needs is not
        // held back for helpers that this start may never run.
        Settle(false);
        Spawn(WaitForOtherStart(this, &_clock));
    }
}

WarmUpHelpers::~WarmUpHelpers() {
    _gate.OnNeed({});
}

Task<> WarmUpHelpers::WaitForOtherStart(WeakRef<WarmUpHelpers> self, Clock* clock) {
    do {
        co_await clock->Delay(LockPolling);
        if (!self || self->_patienceIsOver) co_return;
    } while (!self->_lock.TryTake());
    if (self->_mark.Holds()) {
        self->_lock.Release();
        self->Settle(true);
    } else {
        self->Start();
    }
}

Task<> WarmUpHelpers::GiveUpAfterPatience(WeakRef<WarmUpHelpers> self, Clock* clock) {
    co_await clock->Delay(Patience);
    if (!self) co_return;
    self->_patienceIsOver = true;
    if (!self->_gate.AllKept()) {
        Log::Warning(QStringLiteral(
            "The warm-up takes too long: what its helpers have not drawn waits no more, and is made only "
            "when it is needed."));
        self->Settle(false);
    }
    if (self->_rounds) self->_rounds->EndAll();
}

void WarmUpHelpers::Start() {
    const auto helpers = static_cast<std::size_t>(std::clamp(_options.Cores - AppCores, 1, MostHelpers));
    _rounds = std::make_unique<HelperRounds>(
        _gate,
        HelperRounds::Options{.Executable = _options.Executable,
                              .SmoothEdges = _options.SmoothEdges,
                              .PictureSize = OffscreenHelper::PictureSize(_options.ViewSize),
                              .Environment = _options.Environment},
        App::WarmUpShares(helpers), [this] { Ended(); });
}

void WarmUpHelpers::Ended() {
    Settle(false);
    if (_gate.AllKept()) _mark.Leave();
    _lock.Release();
}

void WarmUpHelpers::Settle(bool marked) {
    if (marked) {
        _gate.Open();
    } else {
        _gate.StopWaiting();
    }
}

}  // namespace kavrel
