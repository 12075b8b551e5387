/*
 * Advances frame time and resumes the coroutines that wait for a delay, a picture or a frame's
 * end. Waits sit in queues sorted by due time; a frame runs BeginFrame, ResumeDue and EndFrame in
 * that order.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <utility>

#include "platform/Errors.h"

namespace kavrel {

void Clock::Wait::await_suspend(std::coroutine_handle<> waiter) {
    _waiter = waiter;
    // Inserting behind equal due times resumes such waits in the order they came.
    _queue->insert(std::ranges::upper_bound(*_queue, _due, {}, &Wait::_due), this);
}

void Clock::Wait::await_resume() const {
    if (_cancelled) throw OperationCancelled();
}

void Clock::BeginFrame(Seconds elapsed) {
    _now += elapsed;
    _delta = elapsed;
    ++_frameCount;
}

void Clock::ResumeDue() {
    // Ten steps of 0.1 s must count as a second, although their sum falls short of it.
    constexpr Seconds RoundingSlack{1e-9};
    const auto end = std::ranges::upper_bound(_delays, _now + RoundingSlack, {}, &Wait::_due);
    // Due waits leave the queue before any is resumed, because a resumed coroutine may wait again
    // and change the queue.
    const std::vector<Wait*> due(_delays.begin(), end);
    _delays.erase(_delays.begin(), end);
    for (const Wait* wait : due) wait->_waiter.resume();
}

Clock::Wait Clock::Drawn() {
    // What changes once this frame's picture has been taken is in the next frame's.
    const std::int64_t frame = _picturedFrame == _frameCount ? _frameCount + 1 : _frameCount;
    return {_pictures, Seconds(static_cast<double>(frame)), _stopped};
}

void Clock::PictureTaken(bool whole) {
    _picturedFrame = _frameCount;
    // A partial picture still moves later Drawn calls to the next frame, but the waits stay queued
    // for a whole one.
    if (!whole) return;
    const auto end = std::ranges::upper_bound(_pictures, Seconds(static_cast<double>(_frameCount)), {}, &Wait::_due);
    const std::vector<Wait*> due(_pictures.begin(), end);
    _pictures.erase(_pictures.begin(), end);
    for (const Wait* wait : due) wait->_waiter.resume();
}

void Clock::EndFrame() {
    if (_picturedFrame != _frameCount) PictureTaken(true);
    for (const Wait* wait : std::exchange(_frameEnds, {})) wait->_waiter.resume();
}

void Clock::Step(Seconds elapsed) {
    BeginFrame(elapsed);
    ResumeDue();
    EndFrame();
}

void Clock::Stop() {
    _stopped = true;
    for (auto* queue : {&_delays, &_frameEnds, &_pictures}) {
        for (Wait* wait : std::exchange(*queue, {})) {
            // Set before resuming, because await_resume reads it to throw.
            wait->_cancelled = true;
            wait->_waiter.resume();
        }
    }
}

}  // namespace kavrel
