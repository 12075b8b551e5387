#pragma once

#include <QString>

#include "platform/Json.h"
#include "protocol/math/PlanVectors.h"

namespace kavrel {

/// The online platform's description of a planned project. Its JSON keys are the field names.
struct JsonProjectInfo {
    QString ProjectName;
    Math::Float2 ProjectPaperOffset;
    Math::Float3 ProjectScale;
    float RecognitionImagePhysicalSize = 0;
    /// The address of the binary glTF scene.
    QString LinkProjectModel3D;
    QString LinkProjectPlanImage;
    /// The address of the room description.
    QString LinkProjectJsonModel3D;
    bool StartsInOneToOneMode = false;
    QString UploadingDate;
};

void from_json(const Json& json, JsonProjectInfo& info);

}  // namespace kavrel
