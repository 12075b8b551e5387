/*
 * Shuffles bytes in place by swaps that a repeating key names. `Encrypt` walks from the last byte
 * down to the second, and `Decrypt` makes the same swaps in reverse order, which undoes them.
 */
#include "protocol/helpers/ImageEncryption.h"

#include <span>
#include <utility>

#include "protocol/ProtocolErrors.h"

namespace kavrel::ImageEncryption {
namespace {

constexpr std::size_t UsedEntries = 9;

void Swap(std::span<char> bytes, std::size_t position, int partner) {
    if (partner < 0 || std::cmp_greater_equal(partner, bytes.size())) {
        throw IndexOutOfRangeError("The image key names a position outside the image.");
    }
    std::swap(bytes[position], bytes[partner]);
}

}  // namespace

QByteArray& Decrypt(QByteArray& bytes, const Key& key) {
    if (bytes.size() < 2) return bytes;
    const std::span<char> data(bytes.data(), bytes.size());
    // The key runs backwards, and reaches its first entry at the last byte.
    std::size_t entry = (data.size() - 2) % UsedEntries;
    // With 11 bytes, `Encrypt` ends at position 2 with entry 8 and position 1 with entry 0; this
    // starts with entry 0, then takes 8.
    for (std::size_t position = 1; position < data.size(); ++position) {
        Swap(data, position, key[entry]);
        entry = (entry == 0 ? UsedEntries : entry) - 1;
    }
    return bytes;
}

QByteArray& Encrypt(QByteArray& bytes, const Key& key) {
    const std::span<char> data(bytes.data(), bytes.size());
    // Written as `step + 1` because `size() - 1` would wrap round for an empty array.
    for (std::size_t step = 0; step + 1 < data.size(); ++step) {
        Swap(data, data.size() - 1 - step, key[step % UsedEntries]);
    }
    return bytes;
}

}  // namespace kavrel::ImageEncryption
