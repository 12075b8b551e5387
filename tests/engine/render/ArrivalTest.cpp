#include <functional>

#include "Studio.h"
#include "engine/graphics/TextLabel.h"
#include "platform/Task.h"

namespace kavrel::test {
namespace {

using Shaders::MakeUnlit;

class Arriving : public Studio {
protected:
    /// A look of a kind that is always warmed up, but with a map that no frame has drawn yet.
    static std::shared_ptr<Material> WithNewMap(QRgb color) {
        return MakeUnlit(Color::White(), Shaders::Depth::Tested, Plain(color));
    }

    /// A lit look with three maps that no frame has drawn: they are handed over one a frame.
    static std::shared_ptr<Material> WithNewMaps(QRgb color) {
        auto material = Shaders::MakeStandard(Color::White());
        material->SetMainTexture(Plain(color));
        material->SetTexture(Shaders::Property::BumpMap, Plain(qRgb(128, 128, 255)));
        material->EnableKeyword(Shaders::Keyword::NormalMap);
        material->SetTexture(Shaders::Property::EmissionMap, Plain(qRgb(0, 0, 0)));
        material->EnableKeyword(Shaders::Keyword::Emission);
        return material;
    }

    MeshRenderer& AddQuad(std::shared_ptr<Material> material, float x) {
        return Add(Primitives::Quad(Vec2(0.2F)), std::move(material), {x, 0, 2});
    }

    /// Runs frames until the picture is whole, checks each of them, and returns how many waited, so that a test can
    /// tell that it saw a wait.
    int ShootEachFrame(const std::function<void()>& check) {
        for (int frame = 0; frame < 100; ++frame) {
            ShootOneFrame();
            check();
            if (_view.IsComplete()) return frame;
        }
        ADD_FAILURE() << "The picture never showed the whole scene.";
        return 0;
    }
};

TEST_F(Arriving, ARebuiltFloorShowsTheOldFloorOrTheNewTileInEveryFrameAndNothingElseChanges) {
    AddLight(LightType::Directional, {});
    MeshRenderer* floor = &AddQuad(MakeUnlit(Red), 0);
    AddQuad(MakeUnlit(Blue), 0.3F);
    Shoot();

    // As a floor is tiled: its object goes, and one in its place, listed after the others, arrives with new maps.
    floor->Object().Destroy();
    floor = &AddQuad(WithNewMaps(qRgb(0, 255, 0)), 0);
    const int waited = ShootEachFrame([&] {
        const std::string floorHue = Hue(At({0, 0, 2}));
        EXPECT_TRUE(floorHue == "red" || floorHue == "green") << floorHue;
        EXPECT_EQ(Hue(At({0.3F, 0, 2})), "blue");
    });
    EXPECT_GT(waited, 1);
    EXPECT_EQ(Hue(At({0, 0, 2})), "green");
}

TEST_F(Arriving, WhatWaitsForThePictureGoesOnInTheFrameThatFirstDrawsWhatArrivedBeforeItWaited) {
    Shoot();
    // Between frames, as a reply brings it.
    AddQuad(WithNewMaps(qRgb(0, 255, 0)), 0);
    bool drawn = false;
    Spawn([](Clock* clock, bool* drawn) -> Task<> {
        co_await clock->Drawn();
        *drawn = true;
    }(&_clock, &drawn));
    int frames = 0;
    for (; !drawn && frames < 100; ++frames) {
        ShootOneFrame();
        if (!drawn) EXPECT_EQ(Hue(At({0, 0, 2})), "backdrop") << "frame " << frames;
    }
    EXPECT_GT(frames, 1);
    EXPECT_EQ(Hue(At({0, 0, 2})), "green") << "in the frame that went on";
}

TEST_F(Arriving, TheVisiblePartsOfAnObjectAppearTogether) {
    AddLight(LightType::Directional, {});
    Shoot();
    const float places[] = {-0.3F, 0, 0.3F};
    AddQuad(MakeUnlit(Red), places[0]);
    AddQuad(WithNewMap(qRgb(0, 255, 0)), places[1]);
    AddQuad(WithNewMaps(qRgb(0, 0, 255)), places[2]);
    int partsShown = 0;
    const int waited = ShootEachFrame([&] {
        partsShown =
            static_cast<int>(std::ranges::count_if(places, [&](float x) { return Hue(At({x, 0, 2})) != "backdrop"; }));
        EXPECT_TRUE(partsShown == 0 || partsShown == 3) << partsShown << " of 3 parts";
    });
    EXPECT_GT(waited, 1);
    EXPECT_EQ(partsShown, 3);
}

TEST_F(Arriving, ADrawableThatComesBeforeTheOthersLeavesTheirLooksAlone) {
    // Without a mesh it is not drawn; with one it comes first in the list.
    MeshRenderer& first = Add(std::make_shared<Mesh>(), WithNewMap(qRgb(0, 255, 0)), {-0.3F, 0, 2});
    AddQuad(MakeUnlit(Red), 0);
    AddQuad(MakeUnlit(Blue), 0.3F);
    Shoot();

    first.GetMesh()->Set(Primitives::Quad(Vec2(0.2F))->Data());
    const int waited = ShootEachFrame([&] {
        const std::string firstHue = Hue(At({-0.3F, 0, 2}));
        EXPECT_TRUE(firstHue == "backdrop" || firstHue == "green") << firstHue;
        EXPECT_EQ(Hue(At({0, 0, 2})), "red");
        EXPECT_EQ(Hue(At({0.3F, 0, 2})), "blue");
    });
    EXPECT_GT(waited, 0);
    EXPECT_EQ(Hue(At({-0.3F, 0, 2})), "green");
}

TEST_F(Arriving, ALabelWhoseTextChangesInEveryFrameIsDrawnInEveryFrame) {
    SceneObject& object = _scene.CreateObject("Label");
    object.SetPosition({0, 0, 2});
    auto& label = object.AddComponent<TextLabel>("0 cm", LabelStyle{Color::White(), Red});
    label.Height = 0.3F;
    Shoot();
    for (int frame = 1; frame <= 20; ++frame) {
        label.Text = QString("%1 cm").arg(frame * 7);
        ShootOneFrame();
        EXPECT_EQ(Hue(At({0, 0.12F, 2})), "red") << "frame " << frame;
        EXPECT_TRUE(_view.IsComplete()) << "frame " << frame;
    }
}

TEST_F(Arriving, ATileArrivesWithinAFewFramesBesideALabelThatRepaintsInEveryFrame) {
    SceneObject& object = _scene.CreateObject("Label");
    object.SetPosition({0.3F, 0, 2});
    auto& label = object.AddComponent<TextLabel>("0 cm", LabelStyle{Color::White(), Red});
    label.Height = 0.3F;
    AddQuad(MakeUnlit(Blue), 0);
    Shoot();

    AddQuad(WithNewMaps(qRgb(0, 255, 0)), -0.3F);
    int frames = 0;
    for (; frames < 30 && Hue(At({-0.3F, 0, 2})) != "green"; ++frames) {
        label.Text = QString("%1 cm").arg(frames * 7);
        ShootOneFrame();
    }
    EXPECT_LE(frames, 10) << "frames before the tile showed";
}

TEST_F(Arriving, AKindOfMaterialThatIsNotWarmedUpInAdvanceIsStillDrawnRight) {
    Shoot();
    auto mirrored = Quadrants();
    mirrored->Wrap = Texture::WrapMode::Mirror;
    MeshRenderer& quad = AddQuad(MakeUnlit(Color::White(), Shaders::Depth::Tested, mirrored), 0);
    quad.OwnMaterial().SetMainTextureScale(Vec2(2));
    Shoot();
    // Read from 0 to 2 and mirrored, each corner shows the corner of the picture at the origin; repeated, all four
    // would differ.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        EXPECT_EQ(Hue(At(Vec3(corner * 0.09F, 2))), "blue") << corner.x << ", " << corner.y;
    }
}

TEST_F(Arriving, WhatWasMadeReadyIsMadeAgainWithTheWindowsGraphicsAndNothingShownHides) {
    const auto texture = Plain(qRgb(255, 0, 0));
    AddQuad(MakeUnlit(Color::White(), Shaders::Depth::Tested, texture), 0);
    Shoot();

    // As the window says when its graphics are released, on a phone when the app goes to the background.
    emit _window.sceneGraphInvalidated();
    // The same map in another material: drawn before, but not by the window's graphics of now.
    AddQuad(MakeUnlit(Blue, Shaders::Depth::Tested, texture), 0.3F);
    const int waited = ShootEachFrame([&] { EXPECT_EQ(Hue(At({0, 0, 2})), "red"); });
    EXPECT_GT(waited, 0);
    EXPECT_NE(Hue(At({0.3F, 0, 2})), "backdrop");
}

}  // namespace
}  // namespace kavrel::test
