#pragma once

#include <string>

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

namespace kavrel {

/// A JSON value whose objects keep their members in order.
using Json = nlohmann::ordered_json;

}  // namespace kavrel

/// Lets a `QString` be read from and stored in a JSON value.
template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(kavrel::Json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const kavrel::Json& json, QString& text) {
        text = QString::fromStdString(json.get<std::string>());
    }
};
