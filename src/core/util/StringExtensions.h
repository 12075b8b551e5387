#pragma once

#include <QString>

namespace kavrel::StringExtensions {

/// The standard, padded Base64 of the text's UTF-8 bytes.
inline QString ToBase64(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

}  // namespace kavrel::StringExtensions
