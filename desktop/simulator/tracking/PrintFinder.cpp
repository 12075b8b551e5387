/*
 * Recognises the images of a library among the room's prints and reports a pose for those that
 * have been seen. MatchPrints does the slow part, comparing pictures and noting where the
 * lookalikes are, and is run again when the room's revision has changed. Observe then needs just a
 * geometric test of those places against the view. A target's state outlasts the view, so an image
 * that drops out of sight is still reported, as Limited.
 */
#include "simulator/tracking/PrintFinder.h"

#include <algorithm>
#include <cmath>
#include <valarray>

#include "simulator/room/MipTexture.h"

namespace kavrel::simulator {
namespace {

constexpr int ThumbnailSide = 40;

/// The grey values of a copy so small that neither rescaling nor compression shows in it, less their mean.
std::valarray<float> Thumbnail(const QImage& picture) {
    const QImage small =
        OnWhitePaper(picture).scaled(ThumbnailSide, ThumbnailSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::valarray<float> greys(std::size_t{ThumbnailSide} * ThumbnailSide);
    for (int i = 0; i < ThumbnailSide * ThumbnailSide; ++i) {
        greys[i] = static_cast<float>(qGray(small.pixel(i % ThumbnailSide, i / ThumbnailSide)));
    }
    // Without the mean, a print that is evenly lighter or darker than its reference still
    // correlates fully with it.
    return greys - greys.sum() / static_cast<float>(greys.size());
}

/// Alike as a whole, which two blank sheets are not, and in every spot, which two sheets of one series are not.
bool LookAlike(const QImage& a, const QImage& b) {
    constexpr float LeastCorrelation = 0.95F;
    constexpr float GreatestDifference = 56;
    const auto shape = [](const QImage& picture) { return static_cast<double>(picture.width()) / picture.height(); };
    // The null test comes first because an empty picture has a height of 0, by which the shape
    // would divide.
    if (a.isNull() || b.isNull() || std::abs(shape(a) / shape(b) - 1) > 0.05) return false;
    const std::valarray<float> first = Thumbnail(a);
    const std::valarray<float> second = Thumbnail(b);
    // A blank sheet is all zeros here, and 0 > 0.95 * 0 is false, so this comparison has to stay
    // strict.
    return (first * second).sum() > LeastCorrelation * std::sqrt((first * first).sum() * (second * second).sum()) &&
           std::abs(first - second).max() < GreatestDifference;
}

}  // namespace

PrintFinder::PrintFinder(const Room& room, const Pose& sessionOrigin, const std::vector<ReferenceImage>& library,
                         TrackableIds& ids)
    : _room(room), _toSession(sessionOrigin.Inverse()), _ids(ids) {
    for (const ReferenceImage& reference : library)
        _targets.push_back({reference, {}, {.ReferenceName = reference.Name}});
}

std::vector<ImageState> PrintFinder::Observe(const View& view) {
    // Before the first call the optional is empty, which differs from any revision, so the first
    // view matches too.
    if (_matchedRevision != _room.Revision()) MatchPrints();
    std::vector<ImageState> states;
    for (Target& target : _targets) {
        ImageState& state = target.State;
        // Of several copies in sight, the one that was put there last.
        const auto place = std::find_if(target.Places.rbegin(), target.Places.rend(),
                                        [&](const Rectangle& each) { return IsInSight(each, view); });
        if (place != target.Places.rend()) {
            if (!state.Id.IsValid()) state.Id = _ids.Next();
            state.CenterPose = _toSession * place->Center * Jitter();
            state.Size = place->Size;
            state.State = TrackingState::Tracking;
        } else {
            // Pose and size stay as last seen. An image not yet seen has no valid id and is left
            // out below.
            state.State = TrackingState::Limited;
        }
        if (state.Id.IsValid()) states.push_back(state);
    }
    return states;
}

void PrintFinder::MatchPrints() {
    _matchedRevision = _room.Revision();
    for (Target& target : _targets) {
        target.Places.clear();
        for (const Print& print : _room.Prints()) {
            if (LookAlike(print.Picture, target.Reference.Picture)) target.Places.push_back(print.Place);
        }
    }
}

bool PrintFinder::IsInSight(const Rectangle& place, const View& view) const {
    constexpr float FlattestView = 0.15F;  // the sine of about nine degrees
    const Vec3 toEye = view.Eye.Position - place.Center.Position;
    const Ray sight{place.Center.Position, Normalized(toEye)};
    // From behind the print the dot product is negative, so that case fails here as well.
    if (glm::dot(sight.Direction, place.Normal()) < FlattestView || !view.Shows(sight.Origin)) return false;

    const Rectangle table = _room.Layout().TableTop();
    const float toTable = sight.IntersectPlane(table.Center.Position, table.Normal()).value_or(0);
    // No crossing counts as 0 and so hides nothing. The centimetre keeps the table from hiding a
    // print that lies on it, and a crossing beyond the eye is no obstacle.
    return toTable < 0.01F || toTable > glm::length(toEye) || !table.Contains(table.OffsetOf(sight.GetPoint(toTable)));
}

Pose PrintFinder::Jitter() {
    constexpr float Metres = 0.0005F;
    constexpr float Degrees = 0.1F;
    std::uniform_real_distribution<float> spread(-1, 1);
    const auto any = [&] { return Vec3{spread(_random), spread(_random), spread(_random)}; };
    return {any() * Metres, Euler(any() * Degrees)};
}

}  // namespace kavrel::simulator
