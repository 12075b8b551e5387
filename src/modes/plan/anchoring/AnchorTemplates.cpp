/*
 * Registers two object templates under the names by which the image anchor and the probe manager
 * instantiate them: a ring drawn on top of the scene, and a reflection probe with a painted
 * panorama.
 */
#include "modes/plan/anchoring/AnchorTemplates.h"

#include <QLinearGradient>
#include <QPainter>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shaders.h"
#include "modes/plan/anchoring/KavrelARImageAnchor.h"
#include "modes/plan/anchoring/KavrelEnvironmentProbeManager.h"

namespace kavrel::ARPlan {
namespace {

/// Any room, seen out of focus: a bright ceiling, pale walls and a darker floor.
QImage NeutralPanorama() {
    QImage panorama(64, 32, QImage::Format_RGB32);
    // Runs down the 32 rows: white fades to light grey by row 18 (0.55 × 32 = 17.6), then to dark
    // grey by row 22, which fills the rest.
    QLinearGradient light(0, 0, 0, panorama.height());
    light.setStops({{0, Qt::white}, {0.55, Qt::lightGray}, {0.7, Qt::darkGray}});
    // The painter is a temporary, so it has let go of the image before the return.
    QPainter(&panorama).fillRect(panorama.rect(), light);
    return panorama;
}

}  // namespace

void AddAnchorTemplates(Resources& resources, Color markerColor) {
    resources.AddTemplate(KavrelARImageAnchor::ImageCenterTemplate, [markerColor](SceneObject& object) {
        object.AddComponent<MeshRenderer>(Primitives::Ring(0.12F, 0.2F),
                                          Shaders::MakeUnlit(markerColor, Shaders::Depth::OnTop));
    });
    resources.AddTemplate(KavrelEnvironmentProbeManager::StaticReflectionTemplate, [](SceneObject& object) {
        object.AddComponent<ReflectionProbe>().CustomTexture = std::make_shared<Texture>(NeutralPanorama());
    });
}

}  // namespace kavrel::ARPlan
