/*
 * Fills a project description from the online platform's JSON, passing each member that is present
 * on to `JsonMembers::Read`.
 */
#include "catalogue/items/JsonProjectInfo.h"

#include "catalogue/items/JsonMembers.h"
#include "platform/Errors.h"

namespace kavrel {

void from_json(const Json& json, JsonProjectInfo& info) {
    // `contains` is false for anything but an object, so without this check an array would leave
    // all fields unset and raise no error.
    if (!json.is_object()) throw FormatError("The project information is no JSON object.");
    // Unlike in the other records, a key counts only in its exact spelling.
    const auto read = [&json](const char* name, auto& field) {
        // The member is wrapped in an object of its own, so the search that ignores case can meet
        // no other key. A key "projectname" is thus ignored.
        if (json.contains(name)) JsonMembers::Read(Json::object({{name, json.at(name)}}), name, field);
    };
    read("ProjectName", info.ProjectName);
    read("ProjectPaperOffset", info.ProjectPaperOffset);
    read("ProjectScale", info.ProjectScale);
    read("RecognitionImagePhysicalSize", info.RecognitionImagePhysicalSize);
    read("LinkProjectModel3D", info.LinkProjectModel3D);
    read("LinkProjectPlanImage", info.LinkProjectPlanImage);
    read("LinkProjectJsonModel3D", info.LinkProjectJsonModel3D);
    read("StartsInOneToOneMode", info.StartsInOneToOneMode);
    read("UploadingDate", info.UploadingDate);
}

}  // namespace kavrel
