#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>

#include "platform/Localization.h"
#include "platform/Signal.h"

namespace kavrel {

/// A translated text with `{NAME}` parameters, for a label to show. A text without parameters needs only `qsTr`.
///
///     LocalizedText { id: caption; translation: qsTr("Show {COUNT} tiles") }
///     Label { text: caption.text }
class LocalizedText : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString translation MEMBER _translation NOTIFY translationChanged)
    Q_PROPERTY(QString mainTranslation MEMBER MainTranslation)
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)

public:
    explicit LocalizedText(QObject* parent = nullptr) : QObject(parent) {}

    /// Makes every text under `root` anew with the parameters of `localization`, which they follow from then on.
    static void LocalizeUnder(const QObject& root, Localization& localization);

    const QString& Text() const { return _text; }

    /// The text in the making, for a handler of `modifyLocalization` to edit.
    QString MainTranslation;

signals:
    /// The translation has been chosen; its parameters are not filled in yet.
    void modifyLocalization();
    void translationChanged();
    void textChanged();

private:
    void classBegin() override {}
    void componentComplete() override;
    void Localize();

    QString _translation;
    QString _text;
    const Localization* _localization = nullptr;
    Connection _localizeAll;
};

}  // namespace kavrel
