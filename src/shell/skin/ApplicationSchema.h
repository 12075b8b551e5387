#pragma once

#include <vector>

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/Json.h"

namespace kavrel {

/// One named colour: its own, or that of the value it refers to.
struct SchemaValue {
    QString Key;
    QColor SchemaColor = Qt::magenta;
    /// The key of another value; empty, or the value's own key, for none.
    QString ReferenceValue;
};

struct ElementSchema {
    std::vector<ElementSchema> Elements;
    std::vector<SchemaValue> Values;
};

/// The tree that defines every named colour. Once made, all its references lead to a colour.
class ApplicationSchema {
public:
    /// Throws `FormatError`, naming a key, when references form a cycle or lead nowhere.
    explicit ApplicationSchema(std::vector<ElementSchema> elements);
    /// Reads the form of assets/skin/schema.json, where colours are "#RRGGBB" or "#AARRGGBB".
    static ApplicationSchema FromJson(const Json& json);

    const std::vector<ElementSchema>& Elements() const { return _elements; }

    /// The keys reached from `value` through its references, nearest first.
    QStringList ReferenceChain(const SchemaValue& value) const;
    /// The colour at the end of that chain.
    QColor Value(const SchemaValue& value) const;

private:
    std::vector<ElementSchema> _elements;
    QHash<QString, SchemaValue> _firstDefinitions;
};

}  // namespace kavrel
