/*
 * Checks how texts are chosen and filled in: a Localization picks its language from a locale,
 * translates terms for the whole application while it exists, and replaces names in braces with
 * values from registered providers. LocalizedText does the same for a QML label, running the
 * label's own hook on the translation before the parameters go in. Providers are asked in the
 * order they were registered.
 */
#include <map>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gmock/gmock.h>

#include "engine/ui/LocalizedText.h"
#include "platform/Localization.h"
#include "support/Matchers.h"

namespace kavrel {
namespace {

struct Parameters final : ILocalizationParamProvider {
    std::optional<QString> GetParameterValue(const QString& name) const override {
        // No value means that this provider does not know the name, and the next one is asked.
        return Values.contains(name) ? std::optional(Values.at(name)) : std::nullopt;
    }

    std::map<QString, QString> Values;
};

TEST(Localization, SpeaksGermanOrElseEnglish) {
    EXPECT_EQ(Localization(QLocale("de_AT")).CurrentLanguage(), "German");
    EXPECT_EQ(Localization(QLocale("fr_FR")).CurrentLanguage(), "English");
    EXPECT_EQ(Localization(QLocale::c()).CurrentLanguage(), "English");
}

TEST(Localization, TranslatesWhileItLives) {
    const char* term = "The floor tile you choose there then appears in your room.";
    {
        const Localization german(QLocale("de"));
        EXPECT_TRUE(german.Translate(term).contains("Bodenfliese"));
        // Qt's own lookup finds the German text too while the object lives. Once the scope ends,
        // the same call gives back the source text.
        EXPECT_EQ(QCoreApplication::translate("Terms", term), german.Translate(term));
        EXPECT_EQ(german.Translate("No such term"), "No such term");
    }
    EXPECT_EQ(QCoreApplication::translate("Terms", term), term);
}

TEST(Localization, ParametersComeFromTheFirstProviderThatHasThem) {
    Localization localization(QLocale::c());
    Parameters first;
    Parameters second;
    first.Values = {{"A", "{B}"}};
    second.Values = {{"A", "1"}, {"B", "2"}};
    Connection firstRegistered = localization.AddParameterProvider(first);
    const Connection secondRegistered = localization.AddParameterProvider(second);

    // {A} becomes "{B}" from the first provider, and that result is not expanded again. {B} is
    // known only to the second, and {C}, known to neither, stays as written.
    EXPECT_EQ(localization.ApplyParameters("<{A} {B} {C}>"), "<{B} 2 {C}>");
    firstRegistered.Disconnect();
    EXPECT_EQ(localization.ApplyParameters("{A}{A}"), "11");
}

TEST(LocalizedText, RunsItsHookAndThenFollowsItsParameters) {
    QQmlEngine qml;
    qml.addImportPath("qrc:/qt/qml");
    QQmlComponent component(&qml);
    component.setData(R"(import QtQuick
        import Kavrel.Engine
        Text {
            text: caption.text
            LocalizedText {
                id: caption
                translation: "APP has {COUNT}"
                onModifyLocalization: mainTranslation = mainTranslation.replace("APP", "Kavrel")
            }
        })",
                      {});
    const std::unique_ptr<QObject> label(component.create());
    ASSERT_TRUE(label) << component.errorString().toStdString();

    Localization localization(QLocale::c());
    Parameters parameters;
    parameters.Values = {{"COUNT", "3"}};
    const Connection registered = localization.AddParameterProvider(parameters);
    // The hook turns "APP has {COUNT}" into "Kavrel has {COUNT}", and then the parameter gives
    // "Kavrel has 3".
    LocalizedText::LocalizeUnder(*label, localization);
    EXPECT_EQ(label->property("text").toString(), "Kavrel has 3");

    parameters.Values["COUNT"] = "4";
    // Changing the map tells nobody, so LocalizeAll is raised to have the text built again.
    localization.LocalizeAll.Raise();
    EXPECT_EQ(label->property("text").toString(), "Kavrel has 4");
}

}  // namespace
}  // namespace kavrel
