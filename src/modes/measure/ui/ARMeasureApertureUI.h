#pragma once

#include <functional>

#include "core/events/Subscriptions.h"
#include "engine/ui/Panel.h"

namespace kavrel::ARMeasure {

class ARMeasureView;

/// While it is open, taps select walls and openings. It offers a door or a window for the selected wall, and holds the
/// selected opening's delete control, where it stays in reach when that opening is half out of view.
class ARMeasureApertureUI : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* doorButton MEMBER DoorButton REQUIRED)
    Q_PROPERTY(QQuickItem* windowButton MEMBER WindowButton REQUIRED)
    Q_PROPERTY(QQuickItem* deleteButton MEMBER DeleteButton REQUIRED)
    Q_PROPERTY(QQuickItem* crosshair MEMBER Crosshair REQUIRED)

public:
    using Panel::Panel;

    void Init(IEventHub& eventBus, const ARMeasureView& view);

    /// Shows the panel; `onExit` runs when the user leaves it.
    void Enable(std::function<void()> onExit);

    /// `type` is a `MeasuredAperture::ApertureType`: 0 for a door, 1 for a window.
    Q_INVOKABLE void OnSelectApertureModeButtonClick(int type);
    Q_INVOKABLE void OnDeleteButtonClick();
    Q_INVOKABLE void OnBackButtonClick();

    QQuickItem* DoorButton = nullptr;
    QQuickItem* WindowButton = nullptr;
    QQuickItem* DeleteButton = nullptr;
    /// Marks the screen's centre while an opening is measured.
    QQuickItem* Crosshair = nullptr;

private:
    void OnShown() override;
    void OnHidden() override;
    void OfferOpenings(bool offered);

    IEventHub* _eventBus = nullptr;
    const ARMeasureView* _view = nullptr;
    std::function<void()> _onExit;
    Subscriptions _subscriptions;
};

}  // namespace kavrel::ARMeasure
