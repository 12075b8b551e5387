/*
 * Picks the app's language, installs its translator and fills in the parameters of texts. Terms
 * from data go through the same translator, while parameter values come from providers, held by
 * weak entries that expire with their connections.
 */
#include "platform/Localization.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace kavrel {
namespace {

QLocale::Language ChooseLanguage(const QLocale& locale) {
    // The user's order decides: for French, then German, then English, the result is German.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::English || language == QLocale::German) return language;
    }
    return QLocale::English;
}

}  // namespace

Localization::Localization(const QLocale& locale) {
    const QLocale::Language language = ChooseLanguage(locale);
    _currentLanguage = QLocale::languageToString(language);
    // If the load fails, nothing is installed, and `Translate` hands back each term unchanged.
    if (_translator.load(":/assets/translations/" + QLocale::languageToCode(language) + ".qm")) {
        QCoreApplication::installTranslator(&_translator);
    }
}

QString Localization::Translate(const QString& term) const {
    const QString translation = _translator.translate("Terms", term.toUtf8().constData());
    return translation.isEmpty() ? term : translation;
}

QString Localization::ApplyParameters(const QString& text) const {
    static const QRegularExpression Parameter(R"(\{(\w+)\})");
    QString result;
    qsizetype copied = 0;
    // In "Hi {NAME}!" the match spans 3 to 9: "Hi " is copied, then the value, and the rest from 9
    // is "!". Inserted values are not searched for parameters again.
    for (const QRegularExpressionMatch& match : Parameter.globalMatch(text)) {
        result += text.sliced(copied, match.capturedStart() - copied);
        result += ParameterValue(match.captured(1)).value_or(match.captured());
        copied = match.capturedEnd();
    }
    return result + text.sliced(copied);
}

Connection Localization::AddParameterProvider(const ILocalizationParamProvider& provider) {
    std::erase_if(_providers, [](const auto& weak) { return weak.expired(); });
    // The entry owns only a pointer, not the provider. A provider must therefore outlive its
    // connection, or `ParameterValue` would follow a dangling pointer.
    auto entry = std::make_shared<const ILocalizationParamProvider*>(&provider);
    _providers.emplace_back(entry);
    return Connection(std::move(entry));
}

std::optional<QString> Localization::ParameterValue(const QString& name) const {
    for (const auto& weak : _providers) {
        const auto provider = weak.lock();
        // An expired entry counts as having no value, so the search goes on to the next provider.
        if (auto value = provider ? (*provider)->GetParameterValue(name) : std::nullopt) return value;
    }
    return std::nullopt;
}

}  // namespace kavrel
