/*
 * Holds the finished colours by key, so GetColor is one hash lookup. A new schema and new
 * overrides both end in Load, which rebuilds the whole table and then sends SkinLoaded, so
 * listeners that read colours in answer to it find the new ones.
 */
#include "shell/skin/SkinManager.h"

#include <QFile>
#include <QSet>

#include "platform/Errors.h"
#include "platform/Log.h"

namespace kavrel {

namespace {

std::optional<ApplicationSchema> ReadAppSchema() {
    std::optional<ApplicationSchema> schema;
    Log::Guarded([&] {
        QFile file(":/assets/skin/schema.json");
        if (!file.open(QIODevice::ReadOnly)) throw InvalidOperationError("The colour schema is missing.");
        schema = ApplicationSchema::FromJson(Json::parse(file.readAll().toStdString()));
    });
    return schema;
}

}  // namespace

SkinManager::SkinManager(std::optional<ApplicationSchema> schema, QObject* parent) : QObject(parent) {
    SetSchema(std::move(schema));
}

SkinManager& SkinManager::Of(QQmlEngine& engine) {
    if (auto* skin = engine.findChild<SkinManager*>(QString(), Qt::FindDirectChildrenOnly)) return *skin;
    auto* skin = new SkinManager(ReadAppSchema(), &engine);
    // The engine already deletes it as its parent, so QML must not take ownership of it as well.
    QQmlEngine::setObjectOwnership(skin, QQmlEngine::CppOwnership);
    return *skin;
}

QColor SkinManager::GetColor(const QString& key) const {
    if (const auto found = _cachedValues.constFind(key); found != _cachedValues.cend()) return *found;
    Log::Error("Color Schema does not contain " + key + "!");
    return Qt::magenta;
}

void SkinManager::SetSchema(std::optional<ApplicationSchema> schema) {
    _applicationColorSchema = std::move(schema);
    Load();
}

void SkinManager::SetColorOverrides(ColorOverrides overrides) {
    // The keys are checked in full before anything is stored, so a throw leaves the old overrides
    // and table in place.
    QSet<QString> keys;
    for (const auto& [key, color] : overrides) {
        if (keys.contains(key)) throw ArgumentError("The colour " + key + " is overridden twice.");
        keys.insert(key);
    }
    _overrides = std::move(overrides);
    Load();
}

void SkinManager::Load() {
    // Not ready while the table is empty or half filled, so an applier triggered meanwhile does
    // nothing. Without a schema it stays that way, and SkinLoaded is not sent.
    _skinReady = false;
    emit OnPreSkinLoad();
    _cachedValues.clear();
    if (!_applicationColorSchema) return;
    const ApplicationSchema& schema = *_applicationColorSchema;
    for (const ElementSchema& element : schema.Elements()) Fill(schema, element);
    _skinReady = true;
    emit SkinLoaded();
}

void SkinManager::Fill(const ApplicationSchema& schema, const ElementSchema& element) {
    for (const SchemaValue& value : element.Values) {
        // A repeated key keeps its first colour and ends this element here: its remaining values
        // and its children are not entered.
        if (_cachedValues.contains(value.Key)) {
            Log::Error("App Schema key " + value.Key +
                       " already exists in schema! Please check for duplicate names and try again!");
            return;
        }
        _cachedValues.insert(value.Key, Resolve(schema, value));
    }
    for (const ElementSchema& child : element.Elements) Fill(schema, child);
}

QColor SkinManager::Resolve(const ApplicationSchema& schema, const SchemaValue& value) const {
    // An override of the value's own key wins over overrides further along its chain.
    for (const auto& [key, color] : _overrides) {
        if (key == value.Key) return color;
    }
    const QStringList chain = schema.ReferenceChain(value);
    // The outer loop follows the order of the overrides, not of the chain. If A refers to B and B
    // to C, and C is overridden first with red and B second with blue, A becomes red while B
    // itself is blue.
    for (const auto& [key, color] : _overrides) {
        if (chain.contains(key)) return color;
    }
    return schema.Value(value);
}

}  // namespace kavrel
