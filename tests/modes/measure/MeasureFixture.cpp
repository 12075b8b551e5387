/*
 * Assembles the measuring view and its five screens on a simulated floor and gives the tests their
 * basic gestures and readings. The constructor registers the looks, creates the view, connects the
 * screens, presents them and then announces the floor.
 */
#include "MeasureFixture.h"

#include "core/ar/AREnvironmentMappedEvent.h"
#include "modes/measure/view/MeasureTemplates.h"
#include "shell/skin/SkinManager.h"

namespace kavrel::ARMeasure {

MeasureFixture::MeasureFixture(bool firstFrame) {
    const SkinManager& skin = SkinManager::Of(qml);
    MeasureTemplates::AddTo(scene.GetResources(), ARLooks(skin), skin, hub);
    const auto& view = scene.CreateObject("View").AddComponent<ARMeasureView>(
        ARMeasureView::Dependencies{hub, rig, floor, input, room, viewSettings, reticleSettings});
    _label->Init(hub, rig.MainCamera);
    _arrow->Init(hub, room, rig.MainCamera);
    _main->Init(engine, hub, room, reticleSettings, *_share, *_apertures);
    _apertures->Init(hub, view);
    _share->Init(engine, pinCodeProvider, room);
    // The list's type is spelled out because the screens are of different classes, from which no
    // common element type could be deduced.
    for (QQuickItem* screen :
         std::initializer_list<QQuickItem*>{_label.get(), _arrow.get(), _main.get(), _apertures.get(), _share.get()}) {
        Present(*screen);
    }
    // Published once the view and the screens have been given the hub, so that they are there to
    // receive it.
    hub.Publish(AREnvironmentMappedEvent(this, floorPlane));
    if (firstFrame) Step();
}

void MeasureFixture::Press(const QString& button) {
    Click(button);
    Step(3);
}

void MeasureFixture::MeasureOutline() {
    // The fifth tap returns to the first corner, which closes the room.
    for (const Vec3 corner : {At(-2, 2), At(2, 2), At(2, -1), At(-2, -1), At(-2, 2)}) TapAt(corner);
}

QString MeasureFixture::TextOf(const QString& item) const {
    const QQuickItem* found = Find(item);
    // An empty result can mean that the item is not there or that it has no text.
    return found ? found->property("text").toString() : QString();
}

QStringList MeasureFixture::Labels() const {
    QStringList texts;
    // The order is that in which the engine lists its renderers, so the tests compare labels
    // without regard to order.
    for (const Renderer* renderer : engine.Active<Renderer>()) {
        if (const auto* label = dynamic_cast<const TextLabel*>(renderer)) texts << label->Text;
    }
    return texts;
}

}  // namespace kavrel::ARMeasure
