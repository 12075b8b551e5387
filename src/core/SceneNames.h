#pragma once

#include <QString>

/// The scenes that are loaded by name from more than one place.
namespace kavrel::SceneNames {

inline const QString MainMenu = QStringLiteral("Main Menu");
inline const QString Tiling = QStringLiteral("AR Tiling");
inline const QString Plan = QStringLiteral("AR Plan");

}  // namespace kavrel::SceneNames
