#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "Studio.h"
#include "engine/render/quick3d/OffscreenWarmUp.h"
#include "engine/render/quick3d/ShaderVariant.h"
#include "engine/render/quick3d/WarmUpGate.h"

namespace kavrel::test {
namespace {

using render::Culling;
using render::ShaderVariant;
using render::Surface;
using State = render::WarmUpGate::State;
namespace Keyword = Shaders::Keyword;
namespace Property = Shaders::Property;

std::shared_ptr<Texture> TextureOf(Texture::WrapMode wrap, bool mipMaps) {
    auto texture = std::make_shared<Texture>(QImage(16, 16, QImage::Format_RGB32));
    texture->Wrap = wrap;
    texture->HasMipMaps = mipMaps;
    return texture;
}

std::shared_ptr<Material> WithAllMaps(std::shared_ptr<Material> material) {
    for (const QString& map :
         {Property::MainTex, Property::BumpMap, Property::MetallicGlossMap, Property::ParallaxMap}) {
        material->SetTexture(map, TextureOf(Texture::WrapMode::Repeat, true));
    }
    for (const QString& keyword : {Keyword::NormalMap, Keyword::MetallicGlossMap, Keyword::ParallaxMap}) {
        material->EnableKeyword(keyword);
    }
    return material;
}

TEST(WarmUpVariants, EachStandInIsOfItsVariantAndNoneComesTwice) {
    const auto variants = render::CommonVariants();
    for (const ShaderVariant& variant : variants) {
        const Surface surface(*render::StandIn(variant));
        EXPECT_TRUE(ShaderVariant::Of(surface, variant.Cull == Culling::Front) == variant)
            << variant.FragmentShader().toString().toStdString();
    }
    EXPECT_EQ(std::set(variants.begin(), variants.end()).size(), variants.size());
}

// The kinds of material that the scenes make; one of a new kind would be compiled while a scene first shows it.
TEST(WarmUpVariants, CoverTheMaterialsThatTheScenesMake) {
    using Wrap = Texture::WrapMode;
    auto cutout = WithAllMaps(Shaders::MakeStandard(Color::White()));
    cutout->EnableKeyword(Keyword::AlphaTest);
    auto doubleSided = Shaders::MakeStandard(Color::White());
    doubleSided->SetFloat(Property::DoubleSided, 1);
    auto specular = WithAllMaps(std::make_shared<Material>(Shaders::StandardSpecular));
    specular->EnableKeyword(Keyword::Emission);
    specular->SetTexture(Property::EmissionMap, TextureOf(Wrap::Repeat, true));
    auto glazed = Shaders::MakeStandard(Color::White());
    glazed->SetMainTexture(TextureOf(Wrap::Clamp, true));

    const std::shared_ptr<Material> materials[] = {
        Shaders::MakeStandard(Red),
        Shaders::MakeTransparent({1, 1, 1, 0.5F}),
        WithAllMaps(Shaders::MakeStandard(Color::White())),
        WithAllMaps(Shaders::MakeTransparent({1, 1, 1, 0.5F})),
        cutout,
        doubleSided,
        specular,
        glazed,
        Shaders::MakeUnlit(Red),
        Shaders::MakeUnlit(Red, Shaders::Depth::OnTop, TextureOf(Wrap::Clamp, false)),
        Shaders::MakeUnlit(Red, Shaders::Depth::Tested, TextureOf(Wrap::Repeat, true)),
        Shaders::MakeFeatheredPlane(Red, TextureOf(Wrap::Repeat, false)),
        Shaders::MakeShadowReceiver(),
    };
    const auto variants = render::CommonVariants();
    for (const auto& material : materials) {
        const auto variant = ShaderVariant::Of(Surface(*material), false);
        EXPECT_NE(std::ranges::find(variants, variant), variants.end()) << material->Shader().toStdString();
    }
}

using Waiting = Studio;

TEST_F(Waiting, AModelKeepsItsLookUntilItsNewMaterialIsReadyAndANewModelShowsWhenItsIs) {
    MeshRenderer& quad = Add(Primitives::Quad(Vec2(0.2F)), Shaders::MakeUnlit(Red), {0, 0, 2});
    Shoot();
    ASSERT_EQ(Hue(At({0, 0, 2})), "red");

    quad.SetMaterial(Shaders::MakeUnlit(Color::White(), Shaders::Depth::Tested, Plain(qRgb(0, 255, 0))));
    Add(Primitives::Quad(Vec2(0.2F)), Shaders::MakeUnlit(Blue), {0.3F, 0, 2});
    ShootOneFrame();
    EXPECT_EQ(Hue(At({0, 0, 2})), "red");
    const bool isComplete = _view.IsComplete();
    Shoot();
    EXPECT_FALSE(isComplete);
    EXPECT_EQ(Hue(At({0, 0, 2})), "green");
    EXPECT_EQ(Hue(At({0.3F, 0, 2})), "blue");
}

/// A view with no camera, as in the menu: it draws nothing but what its warm-up draws out of sight.
class Idle : public testing::Test {
protected:
    /// Runs idle frames; returns in how many of them the view drew out of sight.
    int FramesDrawn(int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            bool changed = false;
            _engine.RunFrame(Seconds(0.016), [&] { changed = _view.Sync(); });
            if (changed && _view.isVisible()) ++drawn;
        }
        return drawn;
    }
    /// A scene that needs the plain kind: a red quad before its camera.
    void ShowAQuad() {
        Scene& scene = _engine.LoadSceneAdditive("Scene", [](Scene&) { return nullptr; });
        scene.CreateObject("Camera").AddComponent<Camera>();
        SceneObject& quad = scene.CreateObject("Quad");
        quad.SetPosition({0, 0, 2});
        quad.AddComponent<MeshRenderer>(Primitives::Quad(Vec2(0.2F)), Shaders::MakeStandard(Red));
    }
    /// Runs frames until the picture shows the whole scene; false if it does not within 30.
    bool Completes() {
        for (int frame = 0; frame < 30 && !_view.IsComplete(); ++frame) FramesDrawn(1);
        return _view.IsComplete();
    }

    Clock _clock;
    Engine _engine{_clock};
    QQmlEngine _qml;
    QQuickWindow _window;
    SceneView _view{_engine, _qml, *_window.contentItem()};
    render::WarmUpGate& _gate = _view.GetWarmUpGate();
    const std::vector<ShaderVariant> _common = render::CommonVariants();
};

// The app's first frames are left to the menu, so that the first comes as soon as without the warm-up.
TEST_F(Idle, LeavesTheAppsFirstFramesAlone) {
    EXPECT_EQ(FramesDrawn(10), 0);
    EXPECT_GT(FramesDrawn(30), 0);
}

// The view's own first drawing, the costliest, waits as the common kinds do, for a helper that has drawn it.
TEST_F(Idle, DrawsTheViewAheadOfNeedOnlyOnceAHelperHasDrawnIt) {
    _gate.Close();
    _gate.Tell(_common[0], State::MadeOnce);
    EXPECT_EQ(FramesDrawn(30), 0) << "a first helper's programs are not yet all that the app makes of them";
    _gate.Tell(_common[0], State::Kept);
    EXPECT_EQ(FramesDrawn(30), 2) << "the view's own first drawing, then kind 0";
}

TEST_F(Idle, DrawsEachCommonKindAsSoonAsItIsReportedWhateverComesBeforeIt) {
    ASSERT_FALSE(_common.end()[-1].Blending || _common.end()[-4].Blending || _common.end()[-5].Blending);
    _gate.Close();
    EXPECT_EQ(FramesDrawn(30), 0);
    _gate.Tell(_common.end()[-1], State::Kept);
    EXPECT_EQ(FramesDrawn(30), 2) << "the view's own first drawing, then the kind";
    _gate.Tell(_common.end()[-4], State::Kept);
    _gate.Tell(_common.end()[-5], State::Kept);
    EXPECT_EQ(FramesDrawn(30), 2);
}

// Quick 3D tests a blended thing against depth only in a frame with something opaque in it, and the driver makes
// another program for that: so a blended lit kind is drawn ahead beside an opaque kind, once that has been made.
TEST_F(Idle, DrawsABlendedKindAheadOnlyBesideAnOpaqueOneThatIsMade) {
    _gate.Close();
    _gate.Tell({ShaderVariant::Program::Plain, true, Culling::Back}, State::Kept);
    EXPECT_EQ(FramesDrawn(30), 1) << "the view's own first drawing alone";
    _gate.Tell({ShaderVariant::Program::Plain, false, Culling::Back}, State::Kept);
    EXPECT_EQ(FramesDrawn(30), 2) << "the opaque kind, then the blended one beside it";
}

// The driver's cache holds all that the app makes of a kind only once a second helper has drawn it; a scene that needs
// it does not wait for that.
TEST_F(Idle, DrawsAKindThatASceneNeedsOnceAHelperHasDrawnItAndOtherwiseOnlyOnceItIsReported) {
    _gate.Close();
    _gate.Tell({ShaderVariant::Program::Plain, false, Culling::Back}, State::MadeOnce);
    EXPECT_EQ(FramesDrawn(30), 0);

    ShowAQuad();
    FramesDrawn(1);
    EXPECT_TRUE(Completes());
}

// So that a helper that is to draw it can draw it next; and the scene has it as soon as one has.
TEST_F(Idle, TellsTheGateOnceOfAKindThatASceneWaitsFor) {
    std::vector<ShaderVariant> needed;
    _gate.OnNeed([&](const ShaderVariant& kind) { needed.push_back(kind); });
    _gate.Close();
    ShowAQuad();
    FramesDrawn(5);
    ASSERT_EQ(needed.size(), 1U);
    EXPECT_EQ(needed[0], (ShaderVariant{ShaderVariant::Program::Plain, false, Culling::Back}));
    EXPECT_FALSE(_view.IsComplete());

    _gate.Tell(needed[0], State::MadeOnce);
    EXPECT_TRUE(Completes());
    EXPECT_EQ(needed.size(), 1U);
}

// Once no helper will report more, what none has drawn is made only when a scene needs it: drawn ahead, it would be
// compiled in frames of the menu.
TEST_F(Idle, DrawsOnlyWhatAHelperHasKeptOnceTheHelpersAreDone) {
    _gate.Close();
    _gate.TellAll(State::MadeOnNeed);
    EXPECT_EQ(FramesDrawn(60), 0);
    ShowAQuad();
    FramesDrawn(1);
    EXPECT_TRUE(Completes());
}

// What a scene needs is then made when it first needs it.
TEST_F(Idle, DrawsNothingAheadOfNeedWhereToldSo) {
    _gate.WarmNothingAhead();
    EXPECT_EQ(FramesDrawn(60), 0);

    ShowAQuad();
    EXPECT_GT(FramesDrawn(1), 0);
    EXPECT_TRUE(Completes());
}

// Once the window's graphics are made anew, nothing of the view's own drawing is left either.
TEST_F(Idle, DrawsTheViewAgainOnceTheWindowsGraphicsAreMadeAnew) {
    _gate.Close();
    _gate.Tell(_common[0], State::Kept);
    ASSERT_EQ(FramesDrawn(30), 2);
    emit _window.sceneGraphInvalidated();
    EXPECT_EQ(FramesDrawn(30), 2) << "the view's own first drawing, then kind 0";
}

// A helper draws a kind that the app waits for before the rest of its share, and says so of each kind as it is drawn.
TEST(OffscreenWarmUp, DrawsWhatTheAppWaitsForFirst) {
    QQmlEngine qml;
    QQuickWindow window;
    window.contentItem()->setSize({18, 18});
    const render::WarmUpShare share = render::WarmUpShares(1).front();
    ASSERT_GT(share.size(), 2U);
    const std::size_t wanted = share[share.size() - 2];
    std::vector<std::size_t> drawn;
    std::optional<std::size_t> askedAt;
    const render::WarmUpShareDrawing drawing{
        .Draw = [] {},
        .Drawn = [&](std::size_t kind) { drawn.push_back(kind); },
        .Wanted =
            [&] {
                if (askedAt || drawn.empty()) return std::vector<std::size_t>();
                askedAt = drawn.size();
                return std::vector{wanted};
            },
    };
    ASSERT_TRUE(render::DrawWarmUpOffscreen(qml, *window.contentItem(), share, false, drawing));
    ASSERT_TRUE(askedAt);
    ASSERT_GT(drawn.size(), *askedAt);
    EXPECT_EQ(drawn[*askedAt], wanted) << "asked for once the first kinds were drawn";
    render::WarmUpShare all = share;
    std::ranges::sort(all);
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, all);
}

// Every kind is drawn by one helper, whatever their number, and kinds that differ only in the side that they show
// share one, since the driver makes one program for both.
TEST(WarmUpShares, HoldEachKindOnceAmongNoMoreThanTheHelpers) {
    const auto common = render::CommonVariants();
    const std::size_t needed = render::WarmUpShares(common.size()).size();
    for (std::size_t helpers = 1; helpers <= needed + 1; ++helpers) {
        const auto shares = render::WarmUpShares(helpers);
        EXPECT_EQ(shares.size(), std::min(helpers, needed)) << helpers;
        std::map<std::size_t, std::size_t> shareOf;
        for (std::size_t share = 0; share < shares.size(); ++share) {
            for (const std::size_t index : shares[share]) EXPECT_TRUE(shareOf.emplace(index, share).second) << index;
        }
        ASSERT_EQ(shareOf.size(), common.size()) << helpers;
        for (std::size_t one = 0; one < common.size(); ++one) {
            for (std::size_t other = 0; other < common.size(); ++other) {
                ShaderVariant alike = common[other];
                alike.Cull = common[one].Cull;
                if (alike == common[one]) EXPECT_EQ(shareOf[one], shareOf[other]) << one << " " << other;
            }
        }
    }
}

// With a helper for each, the costly programs are drawn at once: only one share holds kinds of more than one program
// and blending.
TEST(WarmUpShares, GiveEachProgramAHelperOfItsOwnWhereThereAreEnough) {
    const auto common = render::CommonVariants();
    int mixed = 0;
    for (const auto& share : render::WarmUpShares(common.size())) {
        std::set<std::tuple<ShaderVariant::Program, bool, std::array<render::Sampling, ShaderVariant::MapCount>>>
            programs;
        for (const std::size_t index : share) {
            programs.insert({common[index].Shader, common[index].Blending, common[index].Maps});
        }
        if (programs.size() > 1) ++mixed;
    }
    EXPECT_LE(mixed, 1);
}

}  // namespace
}  // namespace kavrel::test
