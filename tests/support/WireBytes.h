#pragma once

#include <QByteArray>

/// Protocol messages written byte by byte, so that a wrong number or type in a schema cannot agree with itself, and a
/// message can hold what no serialiser writes.
namespace kavrel::test::Wire {

inline QByteArray Hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

/// A length-delimited field of less than 128 bytes.
inline QByteArray Field(const char* tag, const QByteArray& content) {
    return Hex(tag) + static_cast<char>(content.size()) + content;
}

/// One entry of a text map, as it stands in its container.
inline QByteArray Entry(const QByteArray& language, const QByteArray& text) {
    return Field("0A", Field("0A", language) + Field("12", text));
}

}  // namespace kavrel::test::Wire
