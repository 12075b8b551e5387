#pragma once

#include <functional>

#include "core/events/Subscriptions.h"
#include "engine/ui/Panel.h"
#include "platform/Signal.h"

namespace kavrel {

class ARThermalControlManagement;
class Engine;
class ItemDirectoryBrowser;
class QRScanUIBase;

/// Base of a work mode's main screen. It leads home, and steps aside for the panels that cover the whole screen, so
/// those are its siblings and not its children. ModeFrame.qml gives it its looks.
class ModeScreen : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool escapeLeadsHome MEMBER EscapeLeadsHome)

public:
    /// What becomes of the screen once an item has been picked in the catalogue.
    enum class AfterPick { StayHidden, Show };

    using Panel::Panel;

    void Init(Engine& engine, IEventHub& eventBus);

    /// From now on a QR text or link from outside hides the screen, and the end of any download shows it: through
    /// `onEnded`, where one is given.
    void HideDuringDownloads(std::function<void()> onEnded = {});

    /// Hides the screen until the user leaves `scanPanel`. After a successful scan it stays hidden.
    void OpenScanPanel(QRScanUIBase& scanPanel);

    /// Hides the screen and lets the AR session rest while `browser` is open. A pick closes the browser and is then
    /// published as a `NewBrowserItemSelectedEvent`.
    void OpenCatalogue(ItemDirectoryBrowser& browser, ARThermalControlManagement& thermalControl, AfterPick afterPick);

    /// Loads the main menu.
    Q_INVOKABLE void OnHomeButtonClick();

    /// Whether the Escape key does the same while the screen is shown.
    bool EscapeLeadsHome = true;

protected:
    /// An override calls these too.
    void OnShown() override;
    void OnHidden() override;

    Engine& GetEngine() const { return *_engine; }
    IEventHub& EventBus() const { return *_eventBus; }

private:
    Engine* _engine = nullptr;
    IEventHub* _eventBus = nullptr;
    Connection _escapePressed;
    Subscriptions _downloadSubscriptions;
};

}  // namespace kavrel
