#pragma once

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QSize>

#include "engine/SceneMath.h"

namespace kavrel::simulator {

/// Where the simulated phone is and how it is held, in room coordinates. Its camera looks along its forward axis.
struct Phone {
    /// Of the camera, along the longer side of the screen and of the sensor, in degrees.
    static constexpr float FieldOfView = 65;

    Vec3 Position{};
    /// Degrees; 0 faces +z and 90 faces +x.
    float Yaw = 0;
    /// Degrees from -90 to 90; positive looks down.
    float Pitch = 0;
    /// Held up before the camera; null for none.
    QImage HeldPicture;
    QSize ScreenSize{432, 912};

    bool IsLandscape() const { return ScreenSize.width() > ScreenSize.height(); }
    Pose CameraPose() const { return {Position, Euler({Pitch, Yaw, 0})}; }

    /// Takes the position and the viewing direction of `pose`; the phone never rolls.
    void SetPose(const Pose& pose) {
        Position = pose.Position;
        LookAlong(pose.Forward());
    }

    /// Aims the centre of the screen at `point`.
    void LookAt(Vec3 point) { LookAlong(point - Position); }

    /// Straight up or down, the heading stays as it is.
    void LookAlong(Vec3 direction) {
        const float level = std::hypot(direction.x, direction.z);
        if (level > 1e-5F) Yaw = glm::degrees(std::atan2(direction.x, direction.z));
        Pitch = glm::degrees(std::atan2(-direction.y, level));
    }

    /// Turns right and down, no further than straight down or up.
    void Turn(float yaw, float pitch) {
        Yaw = std::remainder(Yaw + yaw, 360.0F);
        Pitch = std::clamp(Pitch + pitch, -90.0F, 90.0F);
    }
};

}  // namespace kavrel::simulator
