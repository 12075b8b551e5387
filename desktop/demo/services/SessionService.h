#pragma once

#include <chrono>
#include <functional>

#include "demo/http/Router.h"

namespace kavrel::demo {

/// Short, which keeps its QR code coarse enough to scan from across the room.
inline const QString DesktopSessionId = QStringLiteral("7c1e5a90");

/// The session service with one desktop session, whose floor changes with every 10 seconds of `age`.
void AddSessionService(Router& router, const std::function<std::chrono::milliseconds()>& age);

}  // namespace kavrel::demo
