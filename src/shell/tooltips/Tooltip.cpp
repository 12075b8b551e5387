/*
 * Turns the JSON rules of a scene into Tooltip values, filling in a default for each optional
 * member. One bad rule makes the whole load throw, so a caller gets the full list or none.
 */
#include "shell/tooltips/Tooltip.h"

#include "platform/Errors.h"
#include "platform/Files.h"

namespace kavrel {

namespace {

// The order of the names has to match that of the enumerators, as the index becomes the value:
// "Timeout" is at 2 and so gives Condition::Timeout. The first name is the default for an absent
// member.
template <class Enum>
Enum ReadEnum(const Json& rule, const char* member, const QStringList& names) {
    const QString name = rule.value(member, names.front());
    if (!names.contains(name)) throw FormatError(QString("A tooltip's %1 cannot be %2.").arg(member, name));
    return static_cast<Enum>(names.indexOf(name));
}

// The defaults match the member initialisers in Tooltip, so a rule from a file and one built in
// code start alike.
Tooltip ReadRule(const Json& rule) {
    return {
        .TooltipCondition = ReadEnum<Tooltip::Condition>(rule, "TooltipCondition", {"Start", "Event", "Timeout"}),
        .ShowOnce = rule.value("ShowOnce", false),
        .HideOnDisable = rule.value("HideOnDisable", false),
        .ShowEvents = rule.value("ShowEvents", QStringList()),
        .HideEvents = rule.value("HideEvents", QStringList()),
        .EventTypeValue = ReadEnum<Tooltip::EventType>(rule, "EventTypeValue", {"Empty", "Boolean", "Int"}),
        .EnableValueInt = rule.value("EnableValueInt", 0),
        .InvertCondition = rule.value("InvertCondition", false),
        .Timeout = rule.value("Timeout", 0.0F),
        .Text = rule.at("Text").get<QString>(),
        .Icon = rule.value("Icon", QString()),
        .IconColor = rule.value("IconColor", QString()),
    };
}

}  // namespace

std::vector<Tooltip> ParseTooltips(const Json& rules) {
    std::vector<Tooltip> tooltips;
    for (const Json& rule : rules) tooltips.push_back(ReadRule(rule));
    return tooltips;
}

std::vector<Tooltip> LoadTooltips(const QString& scene) {
    return ParseTooltips(Json::parse(Files::Read(":/assets/tooltips/" + scene + ".json").toStdString()));
}

}  // namespace kavrel
