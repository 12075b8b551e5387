#pragma once

#include "shell/skin/ColorSchemaApplier.h"

namespace kavrel {

/// Keeps the `color` of its item at a named colour. With no name it leaves the item alone.
class GraphicColorSchemaApplier : public ColorSchemaApplier {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString color READ Color WRITE SetColor NOTIFY colorChanged)

public:
    using ColorSchemaApplier::ColorSchemaApplier;

    const QString& Color() const { return _color; }
    /// Applies `key` at once.
    void SetColor(const QString& key);

signals:
    void colorChanged();

private:
    void ApplySkin(const SkinManager& skin) override;

    QString _color;
};

}  // namespace kavrel
