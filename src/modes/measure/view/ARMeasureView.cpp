/*
 * Routes taps by mode and keeps the room, its drawing and the two reticles in step. An update
 * casts the ray first, then has the room drawn, then compares outlines; a changed outline reaches
 * the reticle only once it has been drawn. Corners and openings are written to the shared room,
 * which the drawing reads again at the next update. Event handlers switch the mode and must keep
 * it consistent with the selected wall, the selected opening and the opening being measured.
 */
#include "modes/measure/view/ARMeasureView.h"

#include <utility>

#include "core/events/messages/TooltipMessages.h"
#include "engine/Engine.h"
#include "modes/measure/view/MeasureTemplates.h"
#include "modes/shared/ui/WhenDrawn.h"
#include "platform/Errors.h"

namespace kavrel::ARMeasure {
namespace {

/// Whether the two have the same corners and walls, which is all that the reticle measures from.
bool HasSameOutline(const ARRoom& one, const ARRoom& other) {
    // Openings are left out, so measuring one does not make the reticle wait for a new picture.
    return one.RoomEdges == other.RoomEdges && one.Walls == other.Walls;
}

}  // namespace

ARMeasureView::ARMeasureView(SceneObject& object, const Dependencies& with)
    : ViewBase(object),
      _eventBus(with.EventBus),
      _input(with.InputActions),
      _room(with.Room),
      _helper(with.ReticleSettings),
      _raycaster(with.Rig.RaycastManager, with.Floor, with.Rig.MainCamera),
      _reticle(_eventBus, _raycaster, _room, with.ReticleSettings, with.ViewSettings.DefaultSegmentColor),
      _apertureReticle(_eventBus, _raycaster, GetScene().GetResources(), with.ViewSettings),
      _drawing({GetScene().GetResources(), _eventBus, with.Rig.AnchorManager, with.Floor, with.ViewSettings,
                with.ReticleSettings}),
      _beforeRender(GetEngine().BeforeRender.Connect([this] { _reticle.UpdateReticle(); })) {
    // Must be done before the first BeforeRender signal, whose handler already uses the reticle's
    // objects.
    _reticle.Initialize(GetScene().GetResources(), with.Rig.Session.Capabilities());
    _input.Player.SetCallbacks(*this);
    _input.Player.Enable();
    _subscriptions.Add(_eventBus, this, &ARMeasureView::OnApertureModeStateChanged);
    _subscriptions.Add(_eventBus, this, &ARMeasureView::OnAperturePlacementModeSelected);
    _subscriptions.Add(_eventBus, this, &ARMeasureView::OnApertureCreationFinished);
    _subscriptions.Add(_eventBus, this, &ARMeasureView::OnApertureDeleteRequest);
}

void ARMeasureView::OnDestroy() {
    DestroyCurrentResources();
    _input.Player.Disable();
    // The handler captures this view, so it must not fire after the view is gone.
    _beforeRender.Disconnect();
    _subscriptions.Clear();
}

void ARMeasureView::UpdateImpl() {
    const Vec2 centre = GetEngine().ScreenCenter();
    // Both branches use the same raycaster. The aperture reticle makes its own cast from the
    // centre, so a second one here would replace its hits.
    if (_mode == Mode::AperturePlacement) {
        _apertureReticle.UpdateReticle(centre);
    } else {
        _raycaster.DoRaycast(centre, ScreenTouchPosition());
    }
    _drawing.Update(_room, _selectedSegment, CurrentWallShape());
    if (!HasSameOutline(_room, _toDraw)) {
        _toDraw = _room;
        MeasureWhenDrawn(_room);
    }
}

void ARMeasureView::MeasureWhenDrawn(ARRoom room) {
    WhenDrawn(GetEngine().GetClock(), WeakRef(this), [this, room = std::move(room)]() mutable {
        // Drops an outdated callback. If a second corner is placed before the first is drawn, the
        // first callback finds two corners in _toDraw and leaves the work to the later one.
        if (!HasSameOutline(room, _toDraw)) return;
        _reticle.Drawn = std::move(room);
        // What it says comes in this frame, with the new wall.
        _reticle.UpdateReticle();
    });
}

WallShape ARMeasureView::CurrentWallShape() const {
    if (_mode == Mode::Selection) return WallShape::Strip;
    return _mode == Mode::AperturePlacement ? WallShape::Upright : WallShape::None;
}

void ARMeasureView::OnAction() {
    // In Selection mode with a room still open, the tap falls through to the last branch and
    // places a corner.
    if (_mode == Mode::Selection && ARRoomHelper::IsRoomClosed(_room)) {
        SelectUnderTouch();
    } else if (_mode == Mode::AperturePlacement) {
        _apertureReticle.OnAction();
    } else if (const auto point = _reticle.GetPlacementPoint()) {
        _helper.CreateRoomEdge(_room, *point);
        _eventBus.Publish(ARMeasurePointPlacedEvent(this, *point));
    }
}

void ARMeasureView::SelectUnderTouch() {
    // Both selections are cleared first, so a tap that hits neither a wall nor an opening
    // deselects. Just the first hit is looked at.
    SetSelectedAperture(nullptr);
    _selectedSegment.reset();
    const auto& hits = _raycaster.NativeRaycastHits();
    if (const SceneObject* nearest = hits.empty() ? nullptr : hits.front().Object()) {
        if (nearest->Tag == MeasureTemplates::SegmentTag) {
            _selectedSegment = _drawing.WallOf(*hits.front().HitCollider);
        } else if (nearest->Tag == MeasureTemplates::ApertureTag) {
            SetSelectedAperture(nearest->GetComponent<ApertureContainer>());
        }
    }
    _eventBus.Publish(ARMeasureEdgeSelectedEvent(this, _selectedSegment != nullptr));
}

void ARMeasureView::SetSelectedAperture(ApertureContainer* container) {
    // The reference is weak, so a container destroyed in the meantime is skipped. The event below
    // goes out even when the selection stays the same.
    if (_selectedAperture) _selectedAperture->SetSelected(false);
    _selectedAperture = container;
    if (container) container->SetSelected(true);
    _eventBus.Publish(ARMeasureApertureSelectedEvent(this, container != nullptr));
}

void ARMeasureView::OnApertureModeStateChanged(const ARMeasureApertureModeStateChangedEvent& message) {
    _mode = message.Content ? Mode::Selection : Mode::CornerPlacement;
    _selectedSegment.reset();
    SetSelectedAperture(nullptr);
    // Leaving a creation midway removes its opening from the room. This must precede
    // EndApertureCreation, which clears the aperture and sets the step to Finished. Before the
    // first creation the aperture is null and nothing matches.
    if (_apertureReticle.CurrentStep() != ARMeasureApertureReticle::CreationStep::Finished) {
        std::erase(_room.Apertures, _apertureReticle.Aperture());
    }
    _apertureReticle.EndApertureCreation();
    if (message.Content) _eventBus.Publish(ShowSegmentAndApertureSelectionTooltipsEvent(this));
}

void ARMeasureView::OnAperturePlacementModeSelected(const ARMeasureAperturePlacementModeSelectedEvent& message) {
    // Checked before anything changes, so a failed request leaves the mode and the room as they
    // were.
    if (!_selectedSegment) throw InvalidOperationError("No segment selected!");
    _mode = Mode::AperturePlacement;
    auto aperture = std::make_shared<MeasuredAperture>(message.Content, _selectedSegment);
    // The pointer is copied here and moved into the room afterwards. Reticle and room then share
    // one aperture, so the drawing shows the measures as they are aimed.
    _apertureReticle.StartApertureCreation(aperture, _drawing.ColliderOf(_selectedSegment));
    _room.Apertures.push_back(std::move(aperture));
}

void ARMeasureView::OnApertureCreationFinished(const ApertureCreationFinishedEvent& message) {
    _selectedSegment.reset();
    _mode = Mode::Selection;
    _apertureReticle.EndApertureCreation();
    // The opening stays in the room and becomes the selection in place of its wall.
    SetSelectedAperture(&_drawing.ContainerOf(message.Content));
}

void ARMeasureView::OnApertureDeleteRequest(const ARMeasureApertureDeleteRequestEvent& message) {
    // Deselects while the opening is still in the room. The erase compares pointers, so another
    // opening with equal measures is kept.
    SetSelectedAperture(nullptr);
    std::erase(_room.Apertures, message.Content);
}

}  // namespace kavrel::ARMeasure
