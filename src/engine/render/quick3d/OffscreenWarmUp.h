#pragma once

#include <cstddef>
#include <vector>

namespace kavrel::render {

/// The common variants that one helper process draws, as indices into `CommonVariants()`.
using WarmUpShare = std::vector<std::size_t>;

/// The common variants shared out among helpers that draw at once, each on a core of its own, so that the slowest
/// decides how long they take. The first share holds the cheap programs; each other one costly program, with one
/// blending and one way of reading maps, on both sides, since culling is not part of the driver's program.
std::vector<WarmUpShare> WarmUpShares();

/// The side of `WarmUpHelper`'s processes: draws that share of the warm-up off screen, with no window shown, and
/// writes its report to standard output. Needs a `QGuiApplication`; returns the process's exit code.
///
/// `smoothEdges` must be as in the app: with effects, a view draws its scene into a target of another kind, and the
/// driver makes other programs for that.
///
/// It draws it twice, each time with a graphics context of its own, and reports only the second time. The driver's
/// first compile of a shader on an empty cache works from the shader as it was just built; every later process reads
/// it back from the cache, and for some programs that makes other keys. The second drawing is as the app's will be.
int DrawWarmUpOffscreen(std::size_t share, bool smoothEdges);

}  // namespace kavrel::render
