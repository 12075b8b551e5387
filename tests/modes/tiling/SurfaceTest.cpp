/*
 * Checks the geometry and materials of tiled surfaces by calling the code that builds them
 * directly, without taps or downloads. HullUtil works on plain point lists. The surface builder
 * turns edge points into an outline, and the material builder turns tiling data into textures,
 * keywords and scales; both take their scene or resources from the TilingTest fixture.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Shaders.h"
#include "modes/tiling/TilingTest.h"
#include "modes/tiling/surface/HullUtil.h"
#include "support/Matchers.h"

namespace kavrel::ARTile {
namespace {

using test::Near;
using testing::ElementsAre;

using TiledSurfaces = TilingTest;

TEST(HullUtil, KeepsTheOuterPointsClockwiseOrLeavesAListWithoutAreaAlone) {
    std::vector<Vec2> points{{0, 0}, {2, 0}, {0.5F, 0.5F}, {0, 2}, {2, 2}};
    HullUtil::RebuildHull(points);
    // The hull may start at any corner, so the list is turned until (0, 0) leads; the order itself
    // must already be right.
    std::ranges::rotate(points, std::ranges::find(points, Vec2(0, 0)));
    EXPECT_THAT(points, ElementsAre(Vec2(0, 0), Vec2(0, 2), Vec2(2, 2), Vec2(2, 0)));

    // No points, two points and three points on one line enclose no area. The last list is
    // unsorted, so a mere reordering would show too.
    for (const std::vector<Vec2>& flat : {std::vector<Vec2>{}, {{1, 1}, {0, 0}}, {{2, 2}, {0, 0}, {1, 1}}}) {
        points = flat;
        HullUtil::RebuildHull(points);
        EXPECT_EQ(points, flat);
    }
}

TEST_F(TiledSurfaces, TheOutlineLeadsIntoEachCornerAndCloses) {
    const TiledSurfaceBuilder builder(scene);
    EditableTiledSurface surface(defaults);
    // Gives the outline's positions, or an empty list when no surface is built.
    const auto outlineOf = [&](std::vector<Vec2> points) {
        surface.Edges = std::move(points);
        const auto built = builder.GenerateSurface(surface, Layer::Default, "", false);
        return built ? built->Plane.GetComponentInChildren<LineRenderer>()->Positions : std::vector<Vec3>();
    };

    EXPECT_TRUE(outlineOf({}).empty());
    EXPECT_EQ(outlineOf({{1, 2}}), std::vector(5, Vec3(1, 0, 2)));
    const auto square = outlineOf({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Four positions for each of the four corners and one to close make 17, as a single point
    // gives 4 + 1 = 5. Position 1 lies 0.01 before corner (0, 1), and position 13 lies 0.01 before
    // the return to (0, 0).
    ASSERT_EQ(square.size(), 17);
    EXPECT_THAT(square[1], Near(Vec3(0, 0, 0.99F)));
    EXPECT_THAT(square[13], Near(Vec3(0.01F, 0, 0)));
    EXPECT_EQ(square.back(), square.front());
}

TEST_F(TiledSurfaces, AMaterialTakesItsPresetAndExactlyTheMapsThatThereAre) {
    using namespace Shaders;
    const TileMaterialBuilder builder(scene.GetResources());
    PredefinedTiledSurface surface(defaults);
    EXPECT_EQ(builder.BuildMaterial(surface), scene.GetResources().LoadMaterial(TilingResources::EmptySurface));

    const auto map = [] { return std::make_shared<Texture>(QImage()); };
    // This refers to the data inside the surface, so assigning to it later changes what the
    // builder reads.
    auto& textures =
        surface.TilingData.TilingTextureInfo.emplace(Vec2(600, 300), "TILE_GLOSSY", map(), map(), map(), map());
    const auto material = builder.BuildMaterial(surface);
    // Reads the material afresh at each call, so it also serves after the material has been
    // changed.
    const auto maps = [&] {
        return std::array{material->MainTexture(), material->GetTexture(Property::BumpMap),
                          material->GetTexture(Property::MetallicGlossMap),
                          material->GetTexture(Property::ParallaxMap)};
    };
    const auto keywords = [&] {
        return std::array{material->IsKeywordEnabled(Keyword::NormalMap),
                          material->IsKeywordEnabled(Keyword::MetallicGlossMap),
                          material->IsKeywordEnabled(Keyword::ParallaxMap)};
    };
    EXPECT_EQ(maps(), textures.Textures());
    EXPECT_THAT(keywords(), testing::Each(true));
    // The scale is repeats per metre: 1000 / 600 = 1.6667 and 1000 / 300 = 3.3333.
    EXPECT_THAT(material->MainTextureScale(), Near(Vec2(1.6667F, 3.3333F)));
    EXPECT_EQ(material->GetFloat(Property::GlossMapScale), 0.9F);

    // Preset names are case-sensitive, so this is the default finish.
    textures = {{1000, 500}, "tile_glossy", map()};
    // The material still holds four maps from before, so those without a successor must be cleared
    // along with their keywords.
    builder.AppendToMaterial(*material, surface);
    EXPECT_EQ(maps(), textures.Textures());
    EXPECT_THAT(keywords(), testing::Each(false));
    EXPECT_THAT(material->MainTextureScale(), Near(Vec2(1, 2)));
    EXPECT_EQ(material->GetFloat(Property::Glossiness), 0.5F);

    textures.MaterialPreset = "TILE_GLOSSY";
    // The material built earlier now has other values; a fresh one must still get 0.9, so
    // materials may not share the preset's state.
    EXPECT_EQ(builder.BuildMaterial(surface)->GetFloat(Property::Glossiness), 0.9F) << "the preset itself has changed";
    // A default-constructed database throws for a missing name instead of making up a preset.
    EXPECT_THROW(TileMaterialDatabase().GetPresetOrDefault(std::nullopt), InvalidOperationError);
}

}  // namespace

}  // namespace kavrel::ARTile
