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
    std::vector<Wait*> _delays;
    std::vector<Wait*> _frameEnds;
};

}  // namespace kavrel
