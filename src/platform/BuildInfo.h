#pragma once

#include <QString>

/// What was fixed when the app was built.
namespace kavrel::BuildInfo {

QString ProductName();

/// True when built with the CMake option `KAVREL_DEVELOPMENT_BUILD`.
bool IsDevelopmentBuild();

}  // namespace kavrel::BuildInfo
