#pragma once

#include <cstdint>
#include <vector>

#include "engine/gltf/Document.h"

namespace kavrel::gltf {

/// The elements of an accessor: packed or interleaved, of any component type, with its sparse values applied. `T` is
/// `Vec2`, `Vec3` or `std::uint32_t`, and must have as many components as the accessor.
template <class T>
std::vector<T> ReadAccessor(const tinygltf::Model& document, int index, Budget& bytes);

}  // namespace kavrel::gltf
