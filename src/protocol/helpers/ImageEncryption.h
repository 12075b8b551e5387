#pragma once

#include <array>

#include <QByteArray>

/// The keyed byte shuffle with which the catalogue service scrambles the textures of sanitary objects.
namespace kavrel::ImageEncryption {

/// Swap positions. Only the first nine take part.
using Key = std::array<int, 10>;

/// Unscrambles `bytes` in place and returns them. Throws `IndexOutOfRangeError` at the first swap whose position lies
/// outside them; the swaps before it stay done.
QByteArray& Decrypt(QByteArray& bytes, const Key& key);

/// The service's side, which `Decrypt` undoes. Fails in the same way.
QByteArray& Encrypt(QByteArray& bytes, const Key& key);

}  // namespace kavrel::ImageEncryption
