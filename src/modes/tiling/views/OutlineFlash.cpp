/*
 * Plays a fixed fill sequence by the time since its start rather than by counting frames, so a
 * late frame still lands where the clock says.
 */
#include "modes/tiling/views/OutlineFlash.h"

#include <array>
#include <cmath>

#include <QEasingCurve>

namespace kavrel::ARTile {
namespace {

struct Step {
    float FillAmount;
    Seconds Duration;
};

constexpr std::array<Step, 4> Sequence{
    {{0.5F, Seconds(0.4)}, {0, Seconds(0.1)}, {0.5F, Seconds(0.3)}, {0, Seconds(0.1)}}};

}  // namespace

void OutlineFlash::Update() {
    if (!_start) return;

    // At 0.45 s the first step takes 0.4, leaving 0.05 of the second's 0.1; OutQuad turns 0.5 into
    // 0.75, and the fill is 0.125.
    Seconds elapsed = _clock.Now() - *_start;
    float reached = 0;
    for (const Step& step : Sequence) {
        if (elapsed < step.Duration) {
            const qreal progress = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(elapsed / step.Duration);
            _effect.FillAmount = std::lerp(reached, step.FillAmount, static_cast<float>(progress));
            return;
        }
        elapsed -= step.Duration;
        reached = step.FillAmount;
    }
    _effect.FillAmount = reached;
    _start.reset();
}

}  // namespace kavrel::ARTile
