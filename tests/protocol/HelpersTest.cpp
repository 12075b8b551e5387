/*
 * Checks that byte scrambling with a key of positions can be undone and refuses positions outside
 * the text, and that Base64 text is made from UTF-8.
 */
#include <gmock/gmock.h>

#include "protocol/ProtocolErrors.h"
#include "protocol/helpers/ImageEncryption.h"
#include "protocol/helpers/StringExtensions.h"
#include "support/Matchers.h"

namespace kavrel {
namespace {

using ImageEncryption::Decrypt;
using ImageEncryption::Encrypt;

// The tenth entry would fail if it were ever read.
constexpr ImageEncryption::Key Key{3, 0, 7, 1, 9, 4, 2, 8, 5, -1};

TEST(ImageEncryption, UnscramblesAKnownText) {
    QByteArray bytes = "pkqmnorlgstuvwficejbhad";
    EXPECT_EQ(Decrypt(bytes, Key).toStdString(), "abcdefghijklmnopqrstuvw");
}

TEST(ImageEncryption, UndoesScramblingAtEveryLength) {
    QByteArray plain = "0123456789";
    // Covers the lengths from 10 to 21. Encrypt changes the bytes in place, so Decrypt gets what
    // the line before it left behind.
    for (char next = 'a'; next < 'm'; plain += next++) {
        QByteArray bytes = plain;
        EXPECT_NE(Encrypt(bytes, Key), plain);
        EXPECT_EQ(Decrypt(bytes, Key), plain);
    }
}

TEST(ImageEncryption, ChecksEachPositionThatItUses) {
    for (const int outside : {2, -1, 1 << 30}) {
        QByteArray bytes = "ab";
        EXPECT_THROW(Decrypt(bytes, {outside}), IndexOutOfRangeError);
    }
    // 99 lies outside these texts, so they pass only if two bytes or fewer never use the second
    // entry.
    for (const auto& [scrambled, plain] : {std::pair{"", ""}, {"a", "a"}, {"ba", "ab"}}) {
        QByteArray bytes = scrambled;
        EXPECT_EQ(Decrypt(bytes, {0, 99}), plain);
    }
}

TEST(Base64Text, IsStandardAndFromUtf8) {
    // The ß becomes two bytes, and the expected text holds both / and +, which the URL alphabet
    // replaces.
    EXPECT_EQ(Alpha::StringExtensions::ToBase64String(QString("Weiß?>>>")), "V2Vpw58/Pj4+");
}

}  // namespace
}  // namespace kavrel
