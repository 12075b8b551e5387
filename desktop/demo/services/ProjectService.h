#pragma once

#include "demo/http/Router.h"
#include "demo/rooms/ProjectCatalogue.h"

namespace kavrel::demo {

/// The link that opens `project` in the app.
QString PlanLink(const QString& planQrPrefix, const Project& project);

/// The project list, each project's web page, and the online platform's project information, previews and files.
/// `projects` must outlive the router.
void AddProjectService(Router& router, const ProjectCatalogue& projects, const QString& planQrPrefix);

}  // namespace kavrel::demo
