#include "catalogue/items/JsonProjectInfo.h"

#include "catalogue/items/JsonMembers.h"

namespace kavrel {

void from_json(const Json& json, JsonProjectInfo& info) {
    JsonMembers::Read(json, "ProjectName", info.ProjectName);
    JsonMembers::Read(json, "ProjectPaperOffset", info.ProjectPaperOffset);
    JsonMembers::Read(json, "ProjectScale", info.ProjectScale);
    JsonMembers::Read(json, "RecognitionImagePhysicalSize", info.RecognitionImagePhysicalSize);
    JsonMembers::Read(json, "LinkProjectModel3D", info.LinkProjectModel3D);
    JsonMembers::Read(json, "LinkProjectPlanImage", info.LinkProjectPlanImage);
    JsonMembers::Read(json, "LinkProjectJsonModel3D", info.LinkProjectJsonModel3D);
    JsonMembers::Read(json, "StartsInOneToOneMode", info.StartsInOneToOneMode);
    JsonMembers::Read(json, "UploadingDate", info.UploadingDate);
}

}  // namespace kavrel
