/*
 * Switches between the child panels through one method, `Present`, which also numbers each change.
 * A delayed close remembers the number it began with and does nothing if another change has come
 * since. `Init` must come first, because it stores the hub and the clock that the rest uses.
 */
#include "modes/shared/ui/LoadingOverlay.h"

#include <QPointer>

#include "core/events/messages/Messages.h"
#include "modes/shared/ui/WhenDrawn.h"

namespace kavrel {

void LoadingOverlay::Init(IEventHub& eventBus, Clock& clock) {
    _eventBus = &eventBus;
    _clock = &clock;
    _overlaySubscriptions.Add<DownloadErrorEvent>(eventBus, [this] { ShowPanelFor(*ErrorPanel, ErrorDuration); });
    _overlaySubscriptions.Add<DownloadCancelledEvent>(eventBus, [this] { Close(); });
    Close();
}

void LoadingOverlay::ShowDuringDownloads(Panel& panel) {
    _overlaySubscriptions.Add<DataDownloadStartedEvent>(*_eventBus, [this, &panel] { ShowPanel(panel); });
    _overlaySubscriptions.Add<PreparationCompleteEvent>(*_eventBus, [this] { CloseWhenDrawn(); });
}

void LoadingOverlay::ShowPanel(Panel& panel) {
    Present(&panel);
}

void LoadingOverlay::ShowPanelFor(Panel& panel, Seconds duration) {
    Present(&panel);
    Spawn(CloseAfter(duration));
}

void LoadingOverlay::Close() {
    Present(nullptr);
}

void LoadingOverlay::Present(const Panel* panel) {
    ++_presentation;
    for (QQuickItem* child : childItems()) {
        // Children that are not panels keep their own visibility.
        if (qobject_cast<Panel*>(child)) child->setVisible(child == panel);
    }
    setVisible(panel != nullptr);
}

void LoadingOverlay::CloseWhenDrawn() {
    WhenDrawn(*_clock, QPointer(this), [this, presentation = _presentation] {
        if (_presentation == presentation) Close();
    });
}

Task<> LoadingOverlay::CloseAfter(Seconds duration) {
    const QPointer self(this);
    // Read before the wait: if showing 5 gives way to 6 meanwhile, the numbers differ and the
    // newer panel stays. `self` is tested first, as the overlay may be gone by then.
    const std::uint64_t presentation = _presentation;
    co_await _clock->Delay(duration);
    if (self && _presentation == presentation) Close();
}

}  // namespace kavrel
