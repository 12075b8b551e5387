#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QLocale>
#include <QString>
#include <QTranslator>

#include "platform/Signal.h"

namespace kavrel {

/// Supplies values for the `{NAME}` parameters of localised texts.
class ILocalizationParamProvider {
public:
    virtual ~ILocalizationParamProvider() = default;

    virtual std::optional<QString> GetParameterValue(const QString& name) const = 0;
};

/// The app's language. While it lives, `qsTr` and `tr` answer in that language, so make it before any screen.
///
/// Texts stay in logical order: Qt shapes and reorders right-to-left script as it draws.
class Localization {
public:
    /// Takes the first of the locale's languages that the app speaks, else English.
    explicit Localization(const QLocale& locale = QLocale::system());

    /// The language's name as the web protocol has it: "English" or "German".
    const QString& CurrentLanguage() const { return _currentLanguage; }

    /// The translation of a term that comes from data, else the term itself. Terms are the texts of the translation
    /// context "Terms": list each in a source file as `QT_TRANSLATE_NOOP("Terms", "Colour")`.
    QString Translate(const QString& term) const;

    /// Replaces each `{NAME}` with the first value that a provider has for it, and leaves the others.
    QString ApplyParameters(const QString& text) const;
    /// `provider` is asked for as long as the connection is kept.
    Connection AddParameterProvider(const ILocalizationParamProvider& provider);

    /// Raise it to have every localised text made anew.
    Signal<> LocalizeAll;

private:
    std::optional<QString> ParameterValue(const QString& name) const;

    QString _currentLanguage;
    QTranslator _translator;
    std::vector<std::weak_ptr<const ILocalizationParamProvider*>> _providers;
};

}  // namespace kavrel
