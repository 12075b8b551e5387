/*
 * Turns a map of member names and schema keys into property writes through Qt's meta-objects, so
 * one loop serves both kinds of colour set. The caller's lambda supplies the write, and members
 * not named in the map keep their colours.
 */
#include "shell/skin/ColorBlockSchemaApplierHelper.h"

#include <QMetaProperty>

#include "platform/Log.h"

namespace kavrel::ColorBlockSchemaApplierHelper {

namespace {

template <class Write>
void Assign(const SkinManager& skin, const ColorProperties& properties, const QMetaObject& kind, Write write) {
    for (const auto& [name, value] : properties.asKeyValueRange()) {
        const QString key = value.toString();
        if (name.trimmed().isEmpty() || key.isEmpty()) continue;
        // An unknown name gives index -1 and so an invalid property, whose type is not QColor; it
        // ends in the log like a member of another type.
        const QMetaProperty member = kind.property(kind.indexOfProperty(name.toUtf8()));
        if (member.metaType() == QMetaType::fromType<QColor>()) {
            write(member, skin.GetColor(key));
        } else {
            Log::Error("Color property " + name + " was not found in " + kind.className() + "!");
        }
    }
}

}  // namespace

void ApplyColorProperties(const SkinManager& skin, const ColorProperties& properties, ColorBlock& colors) {
    // ColorBlock is written as a gadget, not as a QObject, and so needs writeOnGadget.
    Assign(skin, properties, ColorBlock::staticMetaObject,
           [&](const QMetaProperty& member, const QColor& color) { member.writeOnGadget(&colors, color); });
}

void ApplyColorProperties(const SkinManager& skin, const ColorProperties& properties,
                          AdditionalToggleColorTarget& colors) {
    Assign(skin, properties, AdditionalToggleColorTarget::staticMetaObject,
           [&](const QMetaProperty& member, const QColor& color) { member.write(&colors, color); });
}

}  // namespace kavrel::ColorBlockSchemaApplierHelper
