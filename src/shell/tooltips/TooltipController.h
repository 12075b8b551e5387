#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "core/events/EventProxy.h"
#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/Task.h"
#include "shell/tooltips/Tooltip.h"
#include "shell/tooltips/TooltipHelper.h"

namespace kavrel {

/// Shows and hides a scene's hints in answer to the messages on the hub; nobody calls it. An installer adds it so:
///
///     Screen<TooltipController> _tooltips{scene, ui, "Kavrel.Shell", "TooltipLayer"};
///     _tooltips->Init(broker, clock, localization, LoadTooltips("tiling"));
///
/// A screen whose hints should come and go with it declares a `TooltipLayer` of its own instead. Either way it
/// listens from `Init` on, shown or not, so call that before the scene's views publish.
class TooltipController : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* tooltipTemplate MEMBER TooltipTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* tooltipParent MEMBER TooltipParent REQUIRED)

public:
    explicit TooltipController(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    /// Once.
    void Init(IEventProxyBroker& broker, Clock& clock, const Localization& localization,
              const std::vector<Tooltip>& tooltips);

    QQmlComponent* TooltipTemplate = nullptr;
    QQuickItem* TooltipParent = nullptr;

private:
    struct Rule : Tooltip {
        std::unique_ptr<TooltipHelper> Shown;
        bool WasShown = false;
    };

    void OnProxyMessageReceived(const IEventMessage& message);
    void OnContainerStateChanged(bool active);
    void Show(Rule& rule);
    Task<> HideAfterTimeout(Rule* rule);

    Clock* _clock = nullptr;
    const Localization* _localization = nullptr;
    std::vector<Rule> _rules;
    /// A message's full type name with a rule that lists it, in the order of the rules.
    std::vector<std::pair<std::string, Rule*>> _eventCache;
    Connection _tap;
    Connection _containerState;
};

}  // namespace kavrel
