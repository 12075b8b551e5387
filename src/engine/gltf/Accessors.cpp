/*
 * Turns the raw bytes that a glTF accessor describes into a vector of one element type.
 * ReadAccessor checks the type and charges the budget, Read picks the stored number type at run
 * time, and ReadAs checks the range and converts element by element. Sparse accessors take the
 * same path twice more, once for the places and once for the values that overwrite the base
 * elements.
 */
#include "engine/gltf/Accessors.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <limits>

namespace kavrel::gltf {
namespace {

/// Where a run of elements lies, and how it is stored.
struct Run {
    int BufferView;
    std::size_t Offset;
    std::size_t Count;
    // One of tinygltf's component type codes, which Read maps to a C++ type.
    int ComponentType;
    // Whether stored integers stand for fractions; floats ignore it.
    bool Normalized = false;
};

/// Indices and vectors alike are made of four-byte numbers.
template <class T>
constexpr int ComponentCount = sizeof(T) / sizeof(float);

template <class Stored>
float ToFloat(Stored value, bool normalized) {
    if constexpr (std::integral<Stored>) {
        constexpr auto Largest = static_cast<float>(std::numeric_limits<Stored>::max());
        // An unsigned byte of 255 gives 1 and a signed one of -127 gives -1. The clamp is for
        // -128, which would come out just below -1.
        if (normalized) return std::max(static_cast<float>(value) / Largest, -1.0F);
    }
    return static_cast<float>(value);
}

// The last element needs its own size but no full stride: 3 elements of 12 bytes at stride 32 take
// 2 * 32 + 12 = 76 bytes. The check asks for a count above zero and an offset within the view
// first, as both subtractions would otherwise wrap around.
template <class T, class Stored>
std::vector<T> ReadAs(const tinygltf::Model& document, const Run& run) {
    using Element = std::array<Stored, ComponentCount<T>>;
    const std::span bytes = ViewBytes(document, run.BufferView);
    // A stride of 0 means tightly packed, so the element's size takes over. ViewBytes has already
    // checked the index used here.
    const std::size_t stride = std::max(document.bufferViews[run.BufferView].byteStride, sizeof(Element));
    // The budget has bounded the count, so the product cannot overflow.
    Require(run.Count > 0 && run.Offset <= bytes.size() &&
                (run.Count - 1) * stride + sizeof(Element) <= bytes.size() - run.Offset,
            "an accessor lies outside its view");

    std::vector<T> elements(run.Count);
    for (std::size_t i = 0; i < run.Count; ++i) {
        Element stored;
        // Copied, because the file need not align an element for its type.
        std::memcpy(&stored, &bytes[run.Offset + i * stride], sizeof stored);
        // Decided at compile time for each pair of types. Indices accept the unsigned types and
        // widen them; signed and floating ones compile too, but reject the file when met.
        if constexpr (!std::integral<T>) {
            for (int c = 0; c < ComponentCount<T>; ++c) elements[i][c] = ToFloat(stored[c], run.Normalized);
        } else if constexpr (std::unsigned_integral<Stored>) {
            elements[i] = stored[0];
        } else {
            Reject("its indices are no natural numbers");
        }
    }
    return elements;
}

template <class T>
std::vector<T> Read(const tinygltf::Model& document, const Run& run) {
    switch (run.ComponentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return ReadAs<T, std::int8_t>(document, run);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadAs<T, std::uint8_t>(document, run);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return ReadAs<T, std::int16_t>(document, run);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadAs<T, std::uint16_t>(document, run);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadAs<T, std::uint32_t>(document, run);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadAs<T, float>(document, run);
        default:
            Reject("an accessor has an unknown component type");
    }
}

template <class T>
void ApplySparse(const tinygltf::Model& document, const tinygltf::Accessor& accessor, std::vector<T>& elements) {
    // The names bind by position to the members of tinygltf's struct, so their order matters.
    const auto& [count, isSparse, indices, values] = accessor.sparse;
    // Held to the size of the accessor, this count stays within what the budget has admitted. The
    // comparison copes with signed against unsigned.
    Require(count > 0 && std::cmp_less_equal(count, elements.size()), "a sparse accessor has a wrong count");
    // A negative offset becomes one that lies outside every view.
    const auto size = [](int number) { return static_cast<std::size_t>(number); };
    const auto places = Read<std::uint32_t>(
        document, {indices.bufferView, size(indices.byteOffset), size(count), indices.componentType});
    const auto replacements = Read<T>(document, {values.bufferView, size(values.byteOffset), size(count),
                                                 accessor.componentType, accessor.normalized});
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The places come from the file, so each is checked before the write: with 100 elements,
        // 99 is the last one allowed.
        Require(places[i] < elements.size(), "a sparse value lies outside its accessor");
        elements[places[i]] = replacements[i];
    }
}

}  // namespace

template <class T>
std::vector<T> ReadAccessor(const tinygltf::Model& document, int index, Budget& bytes) {
    const tinygltf::Accessor& accessor = At(document.accessors, index, "accessor");
    Require(tinygltf::GetNumComponentsInType(accessor.type) == ComponentCount<T>, "an accessor has the wrong type");
    // Before the allocation, because the count is the file's own claim and could ask for far more
    // memory than the file has bytes.
    bytes.Spend(accessor.count, sizeof(T));
    // Without a view the elements start as zeros, as glTF prescribes, and the sparse values fill
    // in the rest.
    std::vector<T> elements = accessor.bufferView < 0
                                  ? std::vector<T>(accessor.count, T(0))
                                  : Read<T>(document, {accessor.bufferView, accessor.byteOffset, accessor.count,
                                                       accessor.componentType, accessor.normalized});
    if (accessor.sparse.isSparse) ApplySparse(document, accessor, elements);
    return elements;
}

// The template's body is visible here alone, so another element type needs its own line or it will
// not link.
template std::vector<std::uint32_t> ReadAccessor(const tinygltf::Model&, int, Budget&);
template std::vector<Vec2> ReadAccessor(const tinygltf::Model&, int, Budget&);
template std::vector<Vec3> ReadAccessor(const tinygltf::Model&, int, Budget&);

}  // namespace kavrel::gltf
