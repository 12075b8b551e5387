/*
 * Pins down the numeric edge cases of the vector, mesh and line helpers: underflow, zeros, NaN,
 * degenerate triangles, mirrored textures and parallel lines. The mesh tests share one right
 * triangle in the XY plane and vary its winding, texture coordinates or indices, so a changed
 * result comes from that one difference.
 */
#include <limits>

#include <gmock/gmock.h>

#include "protocol/ProtocolErrors.h"
#include "protocol/math/LineMath.h"
#include "protocol/math/PlanVectors.h"
#include "protocol/math/TriangleMesh.h"
#include "support/Matchers.h"

namespace kavrel {
namespace {

using namespace KavrelMath;
using testing::Each;
using testing::ElementsAre;

const std::vector<Float3> Triangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
const std::vector<Float3> Facing(3, {0, 0, 1});
const std::vector<Float2> Upright{{0, 0}, {1, 0}, {0, 1}};

TEST(Vectors, NormalizeCompareAndPrint) {
    EXPECT_EQ((Float3{3, 4, 0}.Normalize()), (Float3{0.6F, 0.8F, 0}));
    EXPECT_EQ((Float3{1e-22F, 0, 0}.Normalize()), Float3::Zero());
    // CompareTo goes by length and not by components: 2 is less than 3, and two different vectors
    // of length 2 compare as equal.
    EXPECT_LT((Float3{2, 0, 0}.CompareTo({0, -3, 0})), 0);
    EXPECT_EQ((Float3{2, 0, 0}.CompareTo({0, -2, 0})), 0);
    // The tolerance is inclusive, as the difference here is exactly 0.5.
    EXPECT_TRUE(MathHelper::EpsilonEquals(1, 1.5F, 0.5F));
    EXPECT_EQ((Float2{0.5F, -2}.ToString()), "X:0.5 Y:-2");
    EXPECT_EQ((Float3{1, 2, 3}.ToString()), "X:1 Y:2 Z:3");
    // Float4 takes W first, so {4, 1, 2, 3} has W = 4. The tangents below are written the same
    // way.
    EXPECT_EQ((Float4{4, 1, 2, 3}.ToString()), "X:1 Y:2 Z:3 W:4");
}

TEST(Vectors, HashesWrapAndTreatZerosAndNaNsAlike) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ((Float2{1, 2}.Hash()), 1249421400);
    EXPECT_EQ((Float3{1, 2, -3}.Hash()), 1237239915);
    EXPECT_EQ((Float4{-NaN, -0.0F, 0, 0}.Hash()), 2139095040);
    EXPECT_EQ((Float2{0, -0.0F}), Float2{});
    // NaN stays unequal to itself although NaNs hash alike.
    EXPECT_NE((Float2{NaN, 0}), (Float2{NaN, 0}));
}

TEST(TriangleMesh, NormalsFollowTheWindingAndIgnoreArea) {
    EXPECT_THAT(TriangleMesh(Triangle, {0, 2, 1}).Normals(), Each(Float3{0, 0, -1}));
    // A triangle that uses one corner three times has no area and gives zero normals, not NaN.
    EXPECT_THAT(TriangleMesh(Triangle, {1, 1, 1}).Normals(), Each(Float3::Zero()));

    // Corner 0 belongs to a face with normal Z and to a face 64 times as large with normal Y.
    // Weighting by area would pull its normal almost onto Y; the expected one lies halfway.
    const TriangleMesh fold({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 64}}, {0, 1, 2, 0, 3, 1});
    EXPECT_EQ(fold.Normals()[0], (Float3{0, 1, 1}.Normalize()));
    EXPECT_TRUE(fold.Tangents().empty());
}

TEST(TriangleMesh, TangentsFollowUAndKnowAMirroredTexture) {
    const auto tangents = [](std::vector<Float2> coordinates, bool flip) {
        return TriangleMesh(Triangle, Facing, std::move(coordinates), {0, 1, 2}, flip).Tangents();
    };
    EXPECT_THAT(tangents(Upright, false), ElementsAre(Float4{1, 1, 0, 0}, Float4{1, 1, 0, 0}, Float4{1, 1, 0, 0}));
    EXPECT_EQ(tangents(Upright, true).at(0), (Float4{-1, 1, 0, 0}));
    // V runs against Y here, which turns W to -1 just as the flip does.
    EXPECT_EQ(tangents({{0, 0}, {1, 0}, {0, -1}}, false).at(0), (Float4{-1, 1, 0, 0}));
    // U grows only towards the third corner, so the tangent is Y, and the factor 2 does not
    // matter.
    EXPECT_EQ(tangents({{0, 0}, {0, -2}, {2, 0}}, false).at(0), (Float4{1, 0, 1, 0}));
    // Coinciding coordinates give no direction: the tangent is zero and W stays 1.
    EXPECT_EQ(tangents({{0, 0}, {0, 0}, {0, 0}}, false).at(0), (Float4{1, 0, 0, 0}));
    EXPECT_TRUE(tangents({}, false).empty());
}

TEST(TriangleMesh, RefusesArraysThatDoNotFit) {
    // In turn: not a multiple of three, one past the last corner, and negative.
    for (const std::vector<int>& indices : {std::vector{0, 1}, {0, 1, 3}, {0, -1, 2}}) {
        EXPECT_THROW(TriangleMesh(Triangle, indices), IndexOutOfRangeError);
        EXPECT_THROW(TriangleMesh(Triangle, Facing, Upright, indices, false), IndexOutOfRangeError);
        EXPECT_THROW(TriangleMesh(Triangle, Facing, {}, indices, false), IndexOutOfRangeError);
    }
    EXPECT_THROW(TriangleMesh(Triangle, Facing, {{0, 0}, {1, 0}}, {0, 1, 2}, false), IndexOutOfRangeError);
    EXPECT_THROW(TriangleMesh(Triangle, {}, Upright, {0, 1, 2}, false), InvalidOperationError);
}

TEST(LineMath, IntersectsUnlessExactlyParallel) {
    // A line is a point and a direction, not two points.
    const Line diagonal{{0, 0}, {1, 1}};
    EXPECT_EQ(LineMath::FindIntersection({{0, 1}, {4, 0}}, {{2, -1}, {0, 3}}), Vec2(2, 1));
    // These meet only near (-1000, -1000), yet slightly different directions still count as
    // crossing.
    EXPECT_TRUE(LineMath::FindIntersection(diagonal, {{0, 1}, {1, 1.001F}}, 10));
    // In turn: parallel with opposite direction, the same line, and a line without a direction.
    for (const Line& other : {Line{{1, 5}, {-2, -2}}, Line{{2, 2}, {-2, -2}}, Line{{1, 0}, {0, 0}}}) {
        EXPECT_FALSE(LineMath::FindIntersection(diagonal, other));
    }
}

TEST(LineMath, ProjectsOntoTheLineAndMeasures) {
    EXPECT_EQ(LineMath::NearestPointOnLine({{1, 1}, {10, 0}}, {-3, 4}), Vec2(-3, 1));
    // A direction this short counts as none, and the line's own point is the answer.
    EXPECT_EQ(LineMath::NearestPointOnLine({{1, 1}, {1e-6F, 0}}, {-3, 4}), Vec2(1, 1));
    EXPECT_EQ(VectorExtensions::DistanceTo({1, 1}, {4, 5}), 5);
}

TEST(PlanVectors, ReadExactKeysAndLeaveTheRestZero) {
    // Keys are case-sensitive, so the small y leaves Y at 0, and Float2 ignores the surplus Z.
    const Json json = Json::parse(R"({"X": 1.5, "y": 7, "Z": 3})");
    EXPECT_EQ(json.get<Math::Float3>(), (Math::Float3{1.5F, 0, 3}));
    EXPECT_EQ(json.get<Math::Float2>(), (Math::Float2{1.5F, 0}));
}

}  // namespace
}  // namespace kavrel
