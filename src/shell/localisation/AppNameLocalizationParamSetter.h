#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "engine/ui/LocalizedText.h"
#include "platform/BuildInfo.h"

namespace kavrel {

/// Puts the app's name into a translated text, in place of a placeholder. AppNameText.qml shows how it is bound.
class AppNameLocalizationParamSetter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString localizationParameterName MEMBER LocalizationParameterName REQUIRED)

public:
    explicit AppNameLocalizationParamSetter(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void OnModifyLocalization(kavrel::LocalizedText* text) const {
        if (text->MainTranslation.trimmed().isEmpty()) return;
        text->MainTranslation.replace(LocalizationParameterName, BuildInfo::ProductName());
    }

    QString LocalizationParameterName;
};

}  // namespace kavrel
