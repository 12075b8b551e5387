#pragma once

#include <ranges>
#include <span>

#include <QByteArray>
#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>
#include <QVector4D>

#include <glm/gtc/type_ptr.hpp>

#include "engine/SceneMath.h"

namespace kavrel::render {

// Values for the shaders, which work in the scene's own axes.

inline QVector4D ToUniform(Vec4 vector) {
    return {vector.x, vector.y, vector.z, vector.w};
}

inline QMatrix4x4 ToUniform(const Mat4& matrix) {
    return QMatrix4x4(glm::value_ptr(matrix)).transposed();
}

// Quick 3D is right-handed: its Z is the scene's −Z.

inline QVector3D ToRightHanded(Vec3 vector) {
    return {vector.x, vector.y, -vector.z};
}

inline QQuaternion ToRightHanded(Quat rotation) {
    return {rotation.w, -rotation.x, -rotation.y, rotation.z};
}

/// Where a tiny model is drawn out of sight: behind the eye, so that all of it is cut away.
inline QVector3D BehindTheEye(const Pose& eye) {
    return ToRightHanded(eye.Position - eye.Forward());
}

QByteArray BytesOf(const std::ranges::contiguous_range auto& values) {
    const auto bytes = std::as_bytes(std::span(values));
    return {reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)};
}

}  // namespace kavrel::render
