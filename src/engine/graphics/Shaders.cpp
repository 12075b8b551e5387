/*
 * Makes ready-to-use materials, each with a shader, a colour and a place in the drawing order.
 * They all start in `Make`, and some of the public functions then add properties or keywords that
 * their shader reads.
 */
#include "engine/graphics/Shaders.h"

namespace kavrel::Shaders {
namespace {

// Markings on the real floor lie under every other see-through thing, and shadows under those.
constexpr int PlaneQueue = Material::TransparentQueue - 10;
// The order comes out as 2980 for shadows, 2990 for markings and 3000 for the rest.
constexpr int ShadowQueue = Material::TransparentQueue - 20;

std::shared_ptr<Material> Make(const QString& shader, Color color, int queue, std::shared_ptr<Texture> texture = {}) {
    auto material = std::make_shared<Material>(shader);
    material->SetMainColor(color);
    // A null texture is stored too, but reads back just like one that was never set.
    material->SetMainTexture(std::move(texture));
    material->SetRenderQueue(queue);
    return material;
}

}  // namespace

std::shared_ptr<Material> MakeStandard(Color color, float glossiness, float metallic) {
    auto material = Make(Standard, color, Material::OpaqueQueue);
    material->SetFloat(Property::Glossiness, glossiness);
    material->SetFloat(Property::Metallic, metallic);
    return material;
}

std::shared_ptr<Material> MakeTransparent(Color color, float glossiness) {
    auto material = MakeStandard(color, glossiness);
    // Without the keyword, a lit material ignores its alpha. The queue has to be set after
    // `MakeStandard`, which chose the opaque one.
    material->EnableKeyword(Keyword::AlphaBlend);
    material->SetRenderQueue(Material::TransparentQueue);
    return material;
}

std::shared_ptr<Material> MakeUnlit(Color color, Depth depth, std::shared_ptr<Texture> texture) {
    auto material = Make(Unlit, color, Material::TransparentQueue, std::move(texture));
    material->SetInt(Property::OnTop, depth == Depth::OnTop ? 1 : 0);
    return material;
}

std::shared_ptr<Material> MakeFeatheredPlane(Color color, std::shared_ptr<Texture> texture) {
    return Make(FeatheredPlane, color, PlaneQueue, std::move(texture));
}

std::shared_ptr<Material> MakeShadowReceiver(float strength) {
    return Make(ShadowReceiver, Color::Black().WithAlpha(strength), ShadowQueue);
}

}  // namespace kavrel::Shaders
