/*
 * Checks how shaders are prepared ahead of use: which reports the gate accepts, how the common
 * variants are split among helper processes, and when a later start can do without helpers. The
 * first two tests need neither window nor process, while the last starts real programs and waits
 * for them through the event loop.
 */
#include <set>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/render/quick3d/OffscreenWarmUp.h"
#include "engine/render/quick3d/ShaderVariant.h"
#include "engine/render/quick3d/WarmUpGate.h"
#include "engine/render/quick3d/WarmUpHelper.h"

namespace kavrel::test {
namespace {

using render::ShaderVariant;
using render::WarmUpGate;
using render::WarmUpHelper;

TEST(WarmUpGate, LetsThroughWhatIsReportedAndAllOnceOpen) {
    WarmUpGate gate;
    // Surrounding blanks and a line break are accepted. A line without a number, with a negative
    // one or with another first word is passed over and does not disturb the others.
    for (const char* line :
         {"common 3\n", "common 12", "  common 5  \n", "common", "common x", "common -1", "first", ""}) {
        gate.Read(line);
    }
    EXPECT_FALSE(gate.IsOpen());
    const std::set<std::size_t> reported{3, 5, 12};
    for (std::size_t index = 0; index < 16; ++index) {
        EXPECT_EQ(gate.AllowsCommon(index), reported.contains(index)) << index;
    }

    // Neither 0 nor 15 was reported, so only the opening can let them through.
    gate.Open();
    EXPECT_TRUE(gate.AllowsCommon(0));
    EXPECT_TRUE(gate.AllowsCommon(15));
}

// Each variant is drawn by one helper, and no costly program shares a helper with another, so that the slowest
// helper takes no longer than one such program.
TEST(WarmUpShares, HoldEachCommonVariantOnceAndOneCostlyProgramEach) {
    using enum ShaderVariant::Program;
    const auto common = render::CommonVariants();
    const auto shares = render::WarmUpShares();
    ASSERT_GT(shares.size(), 1U);

    // A multiset, so that a variant held by two shares is counted twice and noticed.
    std::multiset<std::size_t> seen;
    for (std::size_t share = 0; share < shares.size(); ++share) {
        // Blending is part of the key because it makes another program; variants that differ only
        // in their culling may share a helper.
        std::set<std::tuple<ShaderVariant::Program, bool>> costly;
        for (const std::size_t index : shares[share]) {
            seen.insert(index);
            const ShaderVariant& variant = common.at(index);
            const bool isCheap = variant.Shader == Unlit || variant.Shader == ShadowReceiver;
            // This holds both ways: the first share has the cheap variants alone, and no other
            // share has any.
            EXPECT_EQ(isCheap, share == 0) << index;
            if (!isCheap) costly.insert({variant.Shader, variant.Blending});
        }
        EXPECT_LE(costly.size(), 1U) << share;
    }
    EXPECT_EQ(seen.size(), common.size());
    for (std::size_t index = 0; index < common.size(); ++index) EXPECT_EQ(seen.count(index), 1U) << index;
}

// Helpers that all draw their share leave a stamp, and the next start of the same build runs none; one that fails
// leaves none.
TEST(WarmUpHelpers, RunUntilAllHaveOnceDrawnTheirShare) {
    // All the helpers below use this folder, so the order of the blocks matters: each finds what
    // those before it left there.
    const QTemporaryDir folder;
    {
        WarmUpHelper failing("/bin/false", true, folder.path());
        EXPECT_TRUE(failing.HasHelpers());
        // The gate opens after a failure too, so that nothing waits for reports that will not
        // come.
        EXPECT_TRUE(QTest::qWaitFor([&] { return failing.Gate().IsOpen(); }, 10'000));
    }
    {
        WarmUpHelper drawing("/bin/true", true, folder.path());
        EXPECT_TRUE(drawing.HasHelpers()) << "a failed run left no stamp";
        EXPECT_TRUE(QTest::qWaitFor([&] { return drawing.Gate().IsOpen(); }, 10'000));
    }
    WarmUpHelper later("/bin/true", true, folder.path());
    EXPECT_FALSE(later.HasHelpers());
    // No wait is needed here: without helpers the gate is open from the start.
    EXPECT_TRUE(later.Gate().IsOpen());
    const WarmUpHelper sharp("/bin/true", false, folder.path());
    EXPECT_TRUE(sharp.HasHelpers()) << "with other effects the driver makes other programs";
}

}  // namespace
}  // namespace kavrel::test
