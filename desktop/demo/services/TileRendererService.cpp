/*
 * Answers three kinds of request behind one Basic authentication check: two ids become a hash, the
 * hash becomes a descriptor, and the names in the descriptor lead to the texture images. The hash
 * contains both ids, so each request is resolved from its path alone and needs no earlier one.
 * Rendered sets stay in a small cache that belongs to the texture handler.
 */
#include "demo/services/TileRendererService.h"

#include <array>
#include <memory>
#include <mutex>

#include <QCache>
#include <QRandomGenerator>

#include "demo/ImageBytes.h"
#include "demo/tiles/TileRenderer.h"
#include "protocol/helpers/StringExtensions.h"

namespace kavrel::demo {
namespace {

// At least 1: a set costs 1, and QCache deletes at once an entry that costs more than its limit,
// which would leave Get nothing to return.
constexpr int KeptSets = 4;

/// A hash is the two ids, so that one which a client has cached stays good after a restart.
const QString HashPattern = QStringLiteral("([0-9]+)-([0-9]+)");

QString Hash(const Tile& tile, const Grout& grout) {
    return QString("%1-%2").arg(tile.Id).arg(grout.Id);
}

const char* TemplateName(Sheen sheen) {
    if (sheen == Sheen::Glossy) return "TILE_GLOSSY";
    return sheen == Sheen::Matt ? "TILE_MATT" : "TILE";
}

Json Descriptor(const Tile& tile, const Grout& grout) {
    const QString hash = Hash(tile, grout);
    const Vec2 size = RepeatSize(tile);
    Json descriptor{{"size_x", size.x / 1000.0},
                    {"size_y", size.y / 1000.0},
                    {"templateName", TemplateName(tile.Series->Finish)},
                    {"diffuse", QString(hash + "-diffuse")},
                    {"normal_map", QString(hash + "-normal")}};
    if (HasReflectionMap(tile)) descriptor["reflection_map"] = QString(hash + "-reflection");
    if (HasDisplacementMap(tile)) descriptor["displacement_map"] = QString(hash + "-displacement");
    return descriptor;
}

/// The latest sets, since a client asks for the maps of one set one by one.
class RecentSets {
public:
    explicit RecentSets(int side) : _side(side) {}

    // Renders under the lock, so concurrent requests for one pair render it once, though requests
    // for other pairs wait too. Returns a copy, because a later insert may evict and delete the
    // cached set. The hash is enough as a key since `_side` stays the same.
    TextureSet Get(const Tile& tile, const Grout& grout) {
        const QString hash = Hash(tile, grout);
        const std::scoped_lock lock(_mutex);
        if (!_sets.contains(hash)) _sets.insert(hash, new TextureSet(RenderTextures(tile, grout, _side)));
        return *_sets.object(hash);
    }

private:
    int _side;
    std::mutex _mutex;
    QCache<QString, TextureSet> _sets{KeptSets};
};

Reply Texture(const TextureSet& set, const QString& map) {
    const QMap<QString, QImage> maps{{"diffuse", set.Diffuse},
                                     {"normal", set.Normal},
                                     {"reflection", set.Reflection},
                                     {"displacement", set.Displacement}};
    // An unknown name yields a null image and so gets the same answer as a map that the set leaves
    // null.
    const QImage image = maps.value(map);
    if (image.isNull()) return Reply::NotFound();
    // JPEG cannot store an alpha channel.
    return image.hasAlphaChannel() ? Reply::Ok("image/png", PngBytes(image))
                                   : Reply::Ok("image/jpeg", JpegBytes(image));
}

}  // namespace

QString MakeCredential() {
    // Five 32-bit numbers make 40 hex digits. With the 7 characters of "kavrel:" that is 47, and
    // the cut to 42 keeps 35 digits, or 140 random bits.
    std::array<quint32, 5> secret{};
    QRandomGenerator::system()->generate(secret.begin(), secret.end());
    const QByteArray password = QByteArray(reinterpret_cast<const char*>(secret.data()), sizeof secret).toHex();
    return ("kavrel:" + QString::fromLatin1(password)).left(42);
}

void AddTileRendererService(Router& router, const QString& credential, int textureSide) {
    const QString authorization = "Basic " + Alpha::StringExtensions::ToBase64String(credential);
    // Every pattern captures the tile's id and the grout's first.
    const auto add = [&](const QString& pattern, const auto& answer) {
        router.Get("/api/" + pattern, [authorization, answer](const Request& request, const QStringList& at) {
            // Checked before the lookups, so a refused request gets the same answer whether or not
            // its ids exist.
            if (request.Headers.value("authorization") != authorization) {
                Reply refusal = Reply::Text(401, "Unauthorized");
                refusal.Headers.insert("WWW-Authenticate", R"(Basic realm="Tile renderer")");
                return refusal;
            }
            const Tile* tile = FindTile(at[0]);
            const Grout* grout = FindGrout(at[1]);
            return tile && grout ? answer(*tile, *grout, at) : Reply::NotFound();
        });
    };
    add("tileid/([^/]+)/groutid/([^/]+)",
        [](const Tile& tile, const Grout& grout, const QStringList&) { return Reply::Text(200, Hash(tile, grout)); });
    add("info/" + HashPattern,
        [](const Tile& tile, const Grout& grout, const QStringList&) { return JsonReply(Descriptor(tile, grout)); });
    // `add` copies the answer into its handler. RecentSets holds a mutex and cannot be copied, so
    // the shared pointer lets all copies use one cache. For 1201-21-diffuse, at[2] is "diffuse".
    add("hash/" + HashPattern + "-([a-z]+)", [sets = std::make_shared<RecentSets>(textureSide)](
                                                 const Tile& tile, const Grout& grout, const QStringList& at) {
        return Texture(sets->Get(tile, grout), at[2]);
    });
}

}  // namespace kavrel::demo
