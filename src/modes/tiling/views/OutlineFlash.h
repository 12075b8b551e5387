#pragma once

#include <optional>

#include "engine/graphics/Outline.h"
#include "platform/Clock.h"

namespace kavrel::ARTile {

/// Fills whatever is outlined with the outline's colour, twice in quick succession.
class OutlineFlash {
public:
    OutlineFlash(OutlineEffect& effect, const Clock& clock) : _effect(effect), _clock(clock) {}

    void Restart() { _start = _clock.Now(); }
    /// Call once a frame.
    void Update();

private:
    OutlineEffect& _effect;
    const Clock& _clock;
    /// None while it rests.
    std::optional<Seconds> _start;
};

}  // namespace kavrel::ARTile
