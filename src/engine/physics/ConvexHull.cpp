/*
 * Computes convex hulls with Qhull, in the plane for `Corners` and in space for `FacePlanes`. Both
 * flatten their points into one array of doubles, hand it to a `Run`, and walk Qhull's linked
 * lists while that `Run` is alive. Unusable input makes the `Run` false, which one function
 * returns as an empty optional and the other throws.
 */
#include "engine/physics/ConvexHull.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <libqhull_r/libqhull_r.h>

#include "platform/Errors.h"

namespace kavrel::ConvexHull {
namespace {

/// One run of Qhull, whose results live as long as this does.
class Run {
public:
    // `qh_zero` comes first, since the destructor frees through `_qh` even when no hull was
    // computed. Too few points or a coordinate that is not finite fail before Qhull is called;
    // flat input fails in Qhull, with an exit code other than 0.
    Run(int dimensions, std::vector<double> coordinates, QByteArray command) : _coordinates(std::move(coordinates)) {
        qh_zero(_qh.get(), _messages.get());
        const int count = static_cast<int>(_coordinates.size()) / dimensions;
        _succeeded = count > dimensions &&
                     std::ranges::all_of(_coordinates, [](double c) { return std::isfinite(c); }) &&
                     qh_new_qhull(_qh.get(), dimensions, count, _coordinates.data(), False, command.data(), nullptr,
                                  _messages.get()) == 0;
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        int blocks = 0;
        int bytes = 0;
        // Qhull frees its long blocks here and its pooled short ones in the second call; both are
        // needed.
        qh_freeqhull(_qh.get(), False);
        qh_memfreeshort(_qh.get(), &blocks, &bytes);
    }

    explicit operator bool() const { return _succeeded; }
    qhT* operator->() const { return _qh.get(); }
    std::size_t IndexOf(const vertexT& vertex) const {
        // Qhull finds the index from the point's address in `_coordinates`, which it reads without
        // copying, so that array must stay as it was.
        return static_cast<std::size_t>(qh_pointid(_qh.get(), vertex.point));
    }

private:
    // Qhull explains degenerate input at length, but to its callers here that is an ordinary answer.
    std::unique_ptr<FILE, int (*)(FILE*)> _messages{std::fopen("/dev/null", "w"), std::fclose};
    std::unique_ptr<qhT> _qh = std::make_unique<qhT>();
    std::vector<double> _coordinates;
    bool _succeeded = false;
};

}  // namespace

std::optional<std::vector<std::size_t>> Corners(std::span<const glm::dvec2> points, double tolerance) {
    std::vector<double> coordinates;
    for (const glm::dvec2 point : points) coordinates.insert(coordinates.end(), {point.x, point.y});
    const Run hull(2, std::move(coordinates), "qhull C-" + QByteArray::number(tolerance));
    if (!hull) return std::nullopt;

    std::vector<std::size_t> corners;
    glm::dvec2 sum(0);
    // Qhull ends its lists with a sentinel whose `next` is null; it is no vertex and must not be
    // read as one.
    for (const vertexT* vertex = hull->vertex_list; vertex->next; vertex = vertex->next) {
        sum += points[corners.emplace_back(hull.IndexOf(*vertex))];
    }
    // The mean of the corners lies inside the hull, so sorting by angle around it gives their
    // order along the edge. The unit square's corners lie at -135, -45, 45 and 135 degrees,
    // starting from (0, 0).
    const glm::dvec2 inside = sum / static_cast<double>(corners.size());
    std::ranges::sort(corners, {},
                      [&](std::size_t i) { return std::atan2(points[i].y - inside.y, points[i].x - inside.x); });
    return corners;
}

std::vector<Vec4> FacePlanes(std::span<const Vec3> points) {
    std::vector<double> coordinates;
    for (const Vec3 point : points) coordinates.insert(coordinates.end(), {point.x, point.y, point.z});
    const Run hull(3, std::move(coordinates), "qhull");
    if (!hull) throw FormatError("The points enclose no volume.");

    std::vector<Vec4> planes;
    for (const facetT* facet = hull->facet_list; facet->next; facet = facet->next) {
        // Qhull's normals point outwards and its offsets make points inside negative, as
        // `EnterConvex` expects: a face at x = 1 is (1, 0, 0, -1).
        planes.emplace_back(facet->normal[0], facet->normal[1], facet->normal[2], facet->offset);
    }
    return planes;
}

}  // namespace kavrel::ConvexHull
