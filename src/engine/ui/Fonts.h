#pragma once

#include <QString>

/// The embedded typefaces.
namespace kavrel::Fonts {

inline const QString Text = QStringLiteral("Inter");
/// Draws an icon for its name ("home", "qr_code_scanner") as a ligature.
inline const QString Icons = QStringLiteral("Material Icons");

/// Registers both and makes `Text` the application's font. Once, after the application object exists.
void Install();

}  // namespace kavrel::Fonts
