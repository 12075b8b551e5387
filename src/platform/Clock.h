#pragma once

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <vector>

namespace kavrel {

using Seconds = std::chrono::duration<double>;

/// The app's one clock. It moves only when it is told to: by the frame loop in the app, by hand in tests.
class Clock {
public:
    /// What `co_await` waits on. Throws `OperationCancelled` into the task when the clock stops first.
    class [[nodiscard]] Wait {
    public:
        bool await_ready() const noexcept { return _cancelled; }
        void await_suspend(std::coroutine_handle<> waiter);
        void await_resume() const;

    private:
        friend class Clock;
        Wait(std::vector<Wait*>& queue, Seconds due, bool cancelled)
            : _queue(&queue), _due(due), _cancelled(cancelled) {}

        std::vector<Wait*>* _queue;
        /// A time, or for `Drawn` the number of the first frame whose picture will do.
        Seconds _due;
        bool _cancelled;
        std::coroutine_handle<> _waiter;
    };

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock() { Stop(); }

    /// The time of the current frame, counted from the start.
    Seconds Now() const { return _now; }
    /// The time between the last frame and this one, in seconds.
    float DeltaTime() const { return static_cast<float>(_delta.count()); }
    std::int64_t FrameCount() const { return _frameCount; }

    /// Continues in the first later frame by which `duration` has passed.
    Wait Delay(Seconds duration) { return {_delays, _now + duration, _stopped}; }
    Wait NextFrame() { return Delay(Seconds::zero()); }
    /// Continues when the current frame has been drawn; between frames, when the next has.
    Wait EndOfFrame() { return {_frameEnds, Seconds::zero(), _stopped}; }
    /// Continues in the first frame whose picture shows whole all that has changed until now: as soon as that picture
    /// is ready, before it is drawn, so that a screen that changes then is drawn in the same frame as the picture.
    /// What a screen says or offers about new content waits for this.
    Wait Drawn();

    /// Whoever draws calls this once a frame, after it has brought its picture up to date: `whole` where that picture
    /// shows all that it was given, with nothing still being made ready. A frame without a picture counts as drawn
    /// whole at its end.
    void PictureTaken(bool whole);

    // The three steps of a frame, in order. `Step` is all of them, for code that has no frame loop.
    void BeginFrame(Seconds elapsed);
    void ResumeDue();
    void EndFrame();
    void Step(Seconds elapsed);

    /// Cancels every wait, now and from now on.
    void Stop();

private:
    Seconds _now{};
    Seconds _delta{};
    std::int64_t _frameCount = 0;
    bool _stopped = false;
    /// The last frame whose picture has been taken.
    std::int64_t _picturedFrame = 0;
    std::vector<Wait*> _delays;
    std::vector<Wait*> _frameEnds;
    std::vector<Wait*> _pictures;
};

}  // namespace kavrel
