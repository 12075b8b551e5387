#include "engine/ui/FrameLoop.h"

#include <algorithm>

namespace kavrel {

FrameLoop::FrameLoop(Engine& engine, QQuickWindow& window, std::function<bool()> syncPicture)
    : _engine(engine), _window(window), _syncPicture(std::move(syncPicture)) {
    _window.installEventFilter(this);
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &FrameLoop::RunFrame);
    _timer.start(0);
}

bool FrameLoop::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest) return false;
    _windowChanged = true;
    return true;
}

void FrameLoop::RunFrame() {
    const auto start = SteadyClock::now();
    Seconds drawing{};
    _engine.RunFrame(start - std::exchange(_lastStart, start), [&] {
        const auto drawStart = SteadyClock::now();
        Draw();
        drawing = SteadyClock::now() - drawStart;
    });
    const auto end = SteadyClock::now();
    FrameEnded.Raise({.Interval = end - std::exchange(_lastEnd, end), .Logic = end - start - drawing});

    // At least a millisecond, so that replies and input get their turn between slow frames.
    using std::chrono::milliseconds;
    const Seconds spare = Seconds(1.0 / _engine.TargetFrameRate) - (end - start);
    _timer.start(std::max(std::chrono::floor<milliseconds>(spare), milliseconds(1)));
}

void FrameLoop::Draw() {
    const bool pictureChanged = _syncPicture();
    if (!std::exchange(_windowChanged, false) && !pictureChanged) return;
    if (pictureChanged) _window.update();
    // Straight to the window, past the filter that holds back the requests it makes by itself.
    QEvent request(QEvent::UpdateRequest);
    static_cast<QObject&>(_window).event(&request);
}

}  // namespace kavrel
