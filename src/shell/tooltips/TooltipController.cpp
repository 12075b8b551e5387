/*
 * Runs a scene's tooltip rules, each either hidden or shown by an item that it owns in Shown. Init
 * subscribes to the messages, copies the rules, indexes them by message name and shows the Start
 * rules. Each later message is matched against the index, and the rule's condition decides whether
 * it shows, hides or is left alone. Besides messages, a timeout or the hiding of the container can
 * end a tooltip.
 */
#include "shell/tooltips/TooltipController.h"

#include <variant>

#include <QPointer>
#include <QQmlContext>

#include "platform/Errors.h"
#include "shell/tooltips/TooltipContainerActivityMonitor.h"

namespace kavrel {

namespace {

bool Lists(const QStringList& names, const IEventMessage& message) {
    return names.contains(QLatin1String(QByteArrayView(message.FullTypeName())));
}

/// Whether a message that an `Event` rule lists shows the rule (true) or hides it.
bool EventShows(const Tooltip& rule, const IEventMessage& message) {
    const std::optional<IEventMessage::Scalar> content = message.ScalarContent();
    // Without a payload an Int rule falls through to its lists. A boolean payload counts as 0 or
    // 1.
    if (rule.EventTypeValue == Tooltip::EventType::Int && content) {
        const int value = std::visit([](auto scalar) { return static_cast<int>(scalar); }, *content);
        // The inequality flips the test when InvertCondition is set: with EnableValueInt 3, a
        // payload of 3 shows the rule, or hides it if inverted.
        return (value == rule.EnableValueInt) != rule.InvertCondition;
    }
    if (rule.EventTypeValue == Tooltip::EventType::Boolean) {
        const bool* flag = content ? std::get_if<bool>(&*content) : nullptr;
        return flag ? *flag != rule.InvertCondition : !Lists(rule.HideEvents, message);
    }
    // A name in both lists shows the rule here, while a Boolean rule without a boolean payload is
    // hidden by it.
    return Lists(rule.ShowEvents, message);
}

}  // namespace

void TooltipController::Init(IEventProxyBroker& broker, Clock& clock, const Localization& localization,
                             const std::vector<Tooltip>& tooltips) {
    _clock = &clock;
    _localization = &localization;
    _tap = broker.OnProxyMessageReceived([this](const IEventMessage& message) { OnProxyMessageReceived(message); });

    // All rules are in place before the next loop takes their addresses; a later push_back could
    // move them and leave the index and running timeouts with dangling pointers.
    for (const Tooltip& tooltip : tooltips) _rules.push_back({tooltip});
    for (Rule& rule : _rules) {
        for (const QString& name : rule.ShowEvents + rule.HideEvents)
            _eventCache.emplace_back(name.toStdString(), &rule);
        if (rule.TooltipCondition == Tooltip::Condition::Start) Show(rule);
    }

    auto* monitor = new TooltipContainerActivityMonitor;
    // The first parent owns the monitor; the second puts it in the item tree, so that it is shown
    // and hidden with the container.
    monitor->setParent(TooltipParent);
    monitor->setParentItem(TooltipParent);
    _containerState = monitor->ContainerStateChanged.Connect([this](bool active) { OnContainerStateChanged(active); });
}

void TooltipController::OnProxyMessageReceived(const IEventMessage& message) {
    const std::string_view type = message.FullTypeName();
    for (const auto& [name, rule] : _eventCache) {
        if (name != type) continue;
        switch (rule->TooltipCondition) {
            case Tooltip::Condition::Start:
                rule->Shown.reset();
                break;
            case Tooltip::Condition::Event:
                EventShows(*rule, message) ? Show(*rule) : rule->Shown.reset();
                break;
            case Tooltip::Condition::Timeout:
                // For a Timeout rule a name in HideEvents alone has no effect.
                if (Lists(rule->ShowEvents, message)) Show(*rule);
                break;
        }
    }
}

void TooltipController::OnContainerStateChanged(bool active) {
    // Tooltips that were left in the container are its child items and come back with it.
    if (active) return;
    for (Rule& rule : _rules) {
        if (!rule.HideOnDisable || !rule.Shown) continue;
        // The container is still walking its children, so this one must stay in the list a little longer.
        rule.Shown->setVisible(false);
        // Giving up ownership keeps the object from being deleted at once, and leaves Shown null,
        // so the rule counts as hidden from here on.
        rule.Shown.release()->deleteLater();
    }
}

void TooltipController::Show(Rule& rule) {
    // A repeated message for a shown tooltip does nothing, so it does not restart a timeout
    // either.
    if (rule.Shown || (rule.ShowOnce && rule.WasShown)) return;
    rule.Shown.reset(qobject_cast<TooltipHelper*>(TooltipTemplate->create(qmlContext(TooltipParent))));
    if (!rule.Shown) throw InvalidOperationError("No tooltip could be made: " + TooltipTemplate->errorString());
    rule.Shown->SetTooltipIcon(rule.Icon, rule.IconColor);
    rule.Shown->SetTooltipText(rule.Text, *_localization);
    rule.Shown->setParent(TooltipParent);
    rule.Shown->setParentItem(TooltipParent);
    // Set after creation has succeeded, so a failed attempt does not use up ShowOnce.
    rule.WasShown = true;
    if (rule.TooltipCondition == Tooltip::Condition::Timeout) Spawn(HideAfterTimeout(&rule));
}

Task<> TooltipController::HideAfterTimeout(Rule* rule) {
    // The wait may outlast the controller, which owns the rule. This pointer is null by then, and
    // the check after the wait keeps the dangling rule from being touched.
    const QPointer self(this);
    co_await _clock->Delay(Seconds(rule->Timeout));
    if (self) rule->Shown.reset();
}

}  // namespace kavrel
