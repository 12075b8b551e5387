#pragma once

#include <cstdint>

#include "core/events/Subscriptions.h"
#include "core/views/LoadingPanels.h"
#include "platform/Clock.h"
#include "platform/Task.h"

namespace kavrel {

/// Base of a work mode's loading screen. It shows one of its child panels at a time, and is hidden while it shows
/// none. By itself it shows `ErrorPanel` for two seconds when a download fails, and closes when one is cancelled.
///
///     ARTileLoadingUI {
///         anchors.fill: parent
///         errorPanel: error
///         loadingTilePanel: loading
///
///         WaitingCard { id: loading; text: qsTr("Loading the tile") }
///         ErrorToast { id: error; text: qsTr("The tile could not be loaded.") }
///     }
///
/// ProgressCard.qml and NoticeToast.qml are the other two looks.
class LoadingOverlay : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kavrel::StaticLoadingPanel* errorPanel MEMBER ErrorPanel REQUIRED)

public:
    static constexpr Seconds ErrorDuration{2};

    using Panel::Panel;

    void Init(IEventHub& eventBus, Clock& clock);

    /// From now on shows `panel` from the start of each download until the picture shows its item.
    void ShowDuringDownloads(Panel& panel);

    // Each of these replaces what the last began, so an old notice's time-out never closes a newer panel.
    void ShowPanel(Panel& panel);
    void ShowPanelFor(Panel& panel, Seconds duration);
    void Close();

    StaticLoadingPanel* ErrorPanel = nullptr;

protected:
    /// Changes with each of the calls above.
    std::uint64_t Presentation() const { return _presentation; }

private:
    void Present(const Panel* panel);
    Task<> CloseAfter(Seconds duration);
    void CloseWhenDrawn();

    IEventHub* _eventBus = nullptr;
    Clock* _clock = nullptr;
    std::uint64_t _presentation = 0;
    Subscriptions _overlaySubscriptions;
};

}  // namespace kavrel
