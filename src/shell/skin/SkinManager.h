#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QColor>
#include <QHash>
#include <QObject>
#include <QQmlEngine>

#include "shell/skin/ApplicationSchema.h"

namespace kavrel {

/// Flattens a colour schema into a table of colours by name. Each QML engine owns the one that its screens use.
class SkinManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool skinReady READ SkinReady NOTIFY SkinLoaded)

public:
    using ColorOverrides = std::vector<std::pair<QString, QColor>>;

    /// Loads `schema` at once. Without one the skin stays not ready.
    explicit SkinManager(std::optional<ApplicationSchema> schema, QObject* parent = nullptr);

    /// The skin of the screens of `engine`, made from the app's schema on first use.
    static SkinManager& Of(QQmlEngine& engine);
    /// How QML obtains it.
    static SkinManager* create(QQmlEngine* engine, QJSEngine*) { return &Of(*engine); }

    bool SkinReady() const { return _skinReady; }

    /// Magenta, and an error in the log, for a key that the table lacks.
    Q_INVOKABLE QColor GetColor(const QString& key) const;

    /// Replaces the schema and reloads.
    void SetSchema(std::optional<ApplicationSchema> schema);
    /// Replaces colours by name, also where they are referred to, and reloads. Of two on one chain of references the
    /// first given wins. A key given twice is an `ArgumentError`.
    void SetColorOverrides(ColorOverrides overrides);

signals:
    void OnPreSkinLoad();
    void SkinLoaded();

private:
    void Load();
    void Fill(const ApplicationSchema& schema, const ElementSchema& element);
    QColor Resolve(const ApplicationSchema& schema, const SchemaValue& value) const;

    std::optional<ApplicationSchema> _applicationColorSchema;
    QHash<QString, QColor> _cachedValues;
    ColorOverrides _overrides;
    bool _skinReady = false;
};

}  // namespace kavrel
