#pragma once

#include <QString>

/// The fixed web pages that the menu and the help lead to.
namespace kavrel::MenuLinks {

inline const QString Tressola = QStringLiteral("https://tressola.kavrel.example/");
inline const QString ContactUs = QStringLiteral("https://www.kavrel.example/contact");
inline const QString Orlune = QStringLiteral("https://orlune.kavrel.example/");

}  // namespace kavrel::MenuLinks
