#pragma once

#include <memory>

#include "modes/measure/ui/ARMeasureApertureUI.h"
#include "modes/measure/ui/ARMeasureReticleUI.h"
#include "modes/measure/ui/ARMeasureShareUI.h"
#include "modes/measure/ui/ARMeasureUI.h"
#include "modes/measure/ui/OutOfViewIndicatorUI.h"
#include "modes/measure/upload/ARMeasurePinCodeProvider.h"
#include "modes/measure/view/ARMeasureView.h"
#include "support/ARUiTest.h"
#include "support/FakeHttpClient.h"

namespace kavrel::ARMeasure {

/// The view and all its screens over a mapped floor.
class MeasureFixture : public test::ARUiTest {
protected:
    static constexpr float FloorY = -1.4F;

    /// With `firstFrame`, the screens have had a frame whose picture shows the empty room.
    explicit MeasureFixture(bool firstFrame = true);

    /// A point at `height` above the floor.
    static Vec3 At(float x, float z, float height = 0) { return {x, FloorY + height, z}; }
    /// Clicks, and lets the mode answer.
    void Press(const QString& button);
    /// A closed room of 4 by 3 metres, whose first wall runs along z = 2.
    void MeasureOutline();
    QString TextOf(const QString& item) const;
    /// What the labels in the room say.
    QStringList Labels() const;

    GeneralSettings general;
    test::FakeHttpClient http;
    ARMeasurePinCodeProvider pinCodeProvider{http, general};
    ARMeasureReticle::Settings reticleSettings;
    const ARMeasureView::Settings viewSettings{Color::Black(), Color::White()};
    ARWorldLowestHighestPlaneDetection floor{rig.PlaneManager};
    TrackableId floorPlane = device.AddFloor();
    ARRoom room;

private:
    template <class T>
    std::unique_ptr<T> Make(const QString& type) const {
        return ui.Create<T>("Kavrel.Measure", type);
    }

    std::unique_ptr<ARMeasureReticleUI> _label = Make<ARMeasureReticleUI>("ReticleLabel");
    std::unique_ptr<OutOfViewIndicatorUI> _arrow = Make<OutOfViewIndicatorUI>("OutOfViewArrow");
    std::unique_ptr<ARMeasureUI> _main = Make<ARMeasureUI>("MeasureScreen");
    std::unique_ptr<ARMeasureApertureUI> _apertures = Make<ARMeasureApertureUI>("ApertureScreen");
    std::unique_ptr<ARMeasureShareUI> _share = Make<ARMeasureShareUI>("RoomShareScreen");
};

}  // namespace kavrel::ARMeasure
