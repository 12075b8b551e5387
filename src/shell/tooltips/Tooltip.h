#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "platform/Json.h"

namespace kavrel {

/// One rule: a hint, and the messages, by full type name, that show and hide it. In a rules file, which is an array
/// of these, every member but `Text` may be left out, and enumerations are written by name.
struct Tooltip {
    enum class Condition {
        Start,    ///< shown from the start, until any listed message
        Event,    ///< follows the listed messages
        Timeout,  ///< shown by a message, for `Timeout` seconds
    };
    /// How an `Event` rule reads a message.
    enum class EventType {
        Empty,    ///< by the list that names it
        Boolean,  ///< by its boolean payload; without one, by the list that names it
        Int,      ///< by whether its payload equals `EnableValueInt`
    };

    Condition TooltipCondition = Condition::Start;
    bool ShowOnce = false;
    /// Goes when the tooltips' container is hidden, instead of waiting there.
    bool HideOnDisable = false;
    QStringList ShowEvents;
    QStringList HideEvents;
    EventType EventTypeValue = EventType::Empty;
    int EnableValueInt = 0;
    /// Inverts the test of a payload.
    bool InvertCondition = false;
    float Timeout = 0;
    /// In English; tools/update-translations collects it as a term.
    QString Text;
    /// A name in the icon font; empty for none.
    QString Icon;
    /// A key of the colour schema; empty for the usual one.
    QString IconColor;
};

/// Throws for a rule without text, or with an unknown enumeration name.
std::vector<Tooltip> ParseTooltips(const Json& rules);

/// The rules in assets/tooltips/<scene>.json.
std::vector<Tooltip> LoadTooltips(const QString& scene);

}  // namespace kavrel
