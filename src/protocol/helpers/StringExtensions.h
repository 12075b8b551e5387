#pragma once

#include <QString>

namespace kavrel::Alpha::StringExtensions {

/// The standard, padded Base64 of the text's UTF-8 bytes.
inline QString ToBase64String(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

}  // namespace kavrel::Alpha::StringExtensions
