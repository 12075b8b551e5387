#pragma once

#include <chrono>
#include <functional>

#include "demo/http/Router.h"

namespace kavrel::demo {

inline const QString DesktopSessionId = QStringLiteral("7c1e5a90-4b2d-4f6e-9a53-d08b21c6e4f7");

/// The session service with one desktop session, whose floor changes with every 10 seconds of `age`.
void AddSessionService(Router& router, const std::function<std::chrono::milliseconds()>& age);

}  // namespace kavrel::demo
