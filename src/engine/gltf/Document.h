#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>

#include <tiny_gltf.h>

#include "engine/SceneMath.h"
#include "platform/Errors.h"

/// The importer's inner parts. Every number in a file may be a lie, and tinygltf checks few of them.
namespace kavrel::gltf {

inline const std::string DracoExtension = "KHR_draco_mesh_compression";

[[noreturn]] inline void Reject(const QString& reason) {
    throw FormatError("The glTF file cannot be used: " + reason + '.');
}

inline void Require(bool condition, const char* reasonOtherwise) {
    if (!condition) Reject(reasonOtherwise);
}

/// The entry that an index of the file names.
template <class T>
const T& At(const std::vector<T>& list, int index, const char* kind) {
    if (index < 0 || std::cmp_greater_equal(index, list.size()))
        Reject(QString("it has no %1 %2").arg(kind).arg(index));
    return list[index];
}

/// A limit on what one file may make the importer allocate, since a few bytes can ask for any amount.
class Budget {
public:
    Budget(std::size_t amount, const char* reasonWhenSpent) : _left(amount), _reason(reasonWhenSpent) {}

    void Spend(std::size_t count, std::size_t each = 1) {
        Require(count <= _left / each, _reason);
        _left -= count * each;
    }

private:
    std::size_t _left;
    const char* _reason;
};

/// The numbers from `first` on as a vector, or `fallback` when there are too few.
template <glm::length_t N>
glm::vec<N, float> ToVector(const std::vector<double>& values, glm::vec<N, float> fallback, std::size_t first = 0) {
    if (values.size() < first + N) return fallback;
    for (glm::length_t i = 0; i < N; ++i) fallback[i] = static_cast<float>(values[first + i]);
    return fallback;
}

inline bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

/// Parses a binary file. In the result every buffer view lies inside its buffer, no image is decoded (one given as a
/// data address has its bytes in `image`), and a Draco-compressed primitive names no indices.
tinygltf::Model ReadDocument(const QByteArray& file);

std::span<const unsigned char> ViewBytes(const tinygltf::Model& document, int bufferView);

}  // namespace kavrel::gltf
