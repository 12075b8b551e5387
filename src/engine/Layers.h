#pragma once

#include <cstdint>

namespace kavrel {

/// Sorts scene objects for cameras and ray casts.
enum class Layer : std::uint8_t {
    Default = 0,
    InteractiveObjects = 8,  ///< what a tap or a reticle can pick
    Hidden = 9,              ///< never drawn
};

class LayerMask {
public:
    constexpr LayerMask(Layer layer) : _bits(1U << static_cast<unsigned>(layer)) {}

    static constexpr LayerMask All() { return LayerMask(~0U); }
    constexpr LayerMask Without(Layer layer) const { return LayerMask(_bits & ~LayerMask(layer)._bits); }
    constexpr bool Contains(Layer layer) const { return (_bits & LayerMask(layer)._bits) != 0; }

private:
    constexpr explicit LayerMask(std::uint32_t bits) : _bits(bits) {}

    std::uint32_t _bits;
};

}  // namespace kavrel
