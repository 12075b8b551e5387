#pragma once

#include <QString>

class ProtocolStringContainer;

namespace kavrel::demo {

/// A catalogue text in both of the demo's languages.
struct Text {
    QString English;
    QString German;

    /// Puts the language that was asked for first, because some readers take the first entry.
    void WriteTo(ProtocolStringContainer& container, const QString& language) const;
};

}  // namespace kavrel::demo
