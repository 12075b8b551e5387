#pragma once

#include <ostream>

#include <QString>

#include <gmock/gmock.h>

#include "engine/SceneMath.h"

// How values appear in a failed expectation.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace glm {
template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}
}  // namespace glm

namespace kavrel::test {

/// Matches a vector within `tolerance` of `expected`.
template <glm::length_t N>
auto Near(glm::vec<N, float> expected, float tolerance = 1e-4F) {
    const auto distance = [expected](glm::vec<N, float> actual) { return glm::distance(actual, expected); };
    return testing::ResultOf("distance from " + testing::PrintToString(expected), distance, testing::Le(tolerance));
}

}  // namespace kavrel::test
