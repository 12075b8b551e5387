#pragma once

#include <QString>

#include "engine/Engine.h"
#include "platform/Task.h"

namespace kavrel {

/// Loads the work mode `scene` unless it is the active one, and ends a second later, when the mode is ready to be
/// handed a QR text or a link.
Task<> OpenSceneForCode(Engine* engine, QString scene);

}  // namespace kavrel
