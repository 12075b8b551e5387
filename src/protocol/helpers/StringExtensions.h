#pragma once

#include <QByteArray>
#include <QString>

namespace kavrel::Alpha::StringExtensions {

/// The standard, padded Base64 of the bytes: of an id as the service sent it.
inline QString ToBase64String(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

/// The standard, padded Base64 of the text's UTF-8 bytes.
inline QString ToBase64String(const QString& text) {
    return ToBase64String(text.toUtf8());
}

}  // namespace kavrel::Alpha::StringExtensions
