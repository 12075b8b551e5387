#include "protocol/MiscExtensions.h"

#include <algorithm>
#include <string>

#include <ProtocolFloat3.pb.h>
#include <ProtocolFloat4.pb.h>
#include <ProtocolStringContainer.pb.h>

#include "protocol/ProtocolErrors.h"

namespace kavrel::MiscExtensions {
namespace {

std::optional<QString> Find(const ProtocolStringContainer& texts, const std::string& language) {
    // From the back: a language that comes twice takes the later text. Keys compare as bytes, so that two keys that
    // are not UTF-8 stay apart.
    const auto& entries = texts.strings();
    const auto found =
        std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) { return entry.key() == language; });
    if (found == entries.rend()) return std::nullopt;
    return QString::fromStdString(found->value());
}

}  // namespace

QString ConvertToString(const ProtocolStringContainer& texts, const QString& language) {
    if (auto text = Find(texts, language.toStdString())) return *text;
    if (auto text = Find(texts, "English")) return *text;
    throw KeyNotFoundError("The text has no entry for 'English'.");
}

std::optional<QString> FirstString(const ProtocolStringContainer& texts) {
    if (texts.strings().empty()) return std::nullopt;
    return Find(texts, texts.strings(0).key());
}

Color ToColor(const ProtocolFloat4& color) {
    return {color.x() / 255, color.y() / 255, color.z() / 255, color.w() / 255};
}

Vec3 ToVector3(const ProtocolFloat3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

}  // namespace kavrel::MiscExtensions
