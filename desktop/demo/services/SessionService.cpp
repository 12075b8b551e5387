/*
 * Serves one showroom document whose floor is worked out from the age at each request, so nothing
 * is stored or scheduled. The document and the timestamp come from the same count of whole
 * 10-second steps, so a client can poll the timestamp and fetch the document again once the number
 * has grown.
 */
#include "demo/services/SessionService.h"

#include <array>

#include "demo/tiles/TileCatalogue.h"

namespace kavrel::demo {
namespace {

constexpr std::chrono::seconds FloorDuration{10};
constexpr int PresentationFeature = 2;
constexpr int TileObject = 1;

struct Floor {
    int TileId;
    int GroutId;
};

// Both ids of an entry must exist in the catalogue, since Document dereferences what the lookups
// return.
constexpr std::array<Floor, 6> Floors{{{1201, 21}, {2101, 25}, {1401, 22}, {1103, 27}, {1301, 22}, {2202, 23}}};

Json Item(const char* type, const QString& vendor, const QString& seriesId, int id, const QString& name,
          const Text& description) {
    return {{"VendorId", vendor},   {"ItemId", QString::number(id)},      {"Name", name},
            {"SeriesId", seriesId}, {"Description", description.English}, {"$type", type}};
}

Json Property(const char* name, const Json& value) {
    return {{"Name", name}, {"Value", value}};
}

Json Document(const Floor& floor) {
    const Tile& tile = *FindTile(QString::number(floor.TileId));
    const Grout& grout = *FindGrout(QString::number(floor.GroutId));
    const Json object{
        {"Id", "floor"},
        {"Type", TileObject},
        {"Items",
         Json::array({Item("TileItem", tile.Series->Vendor, QString::number(tile.Series->Id), tile.Id,
                           tile.OrderNumber(), tile.Name()),
                      Item("GroutItem", grout.Vendor, grout.Series, grout.Id, grout.OrderNumber(), grout.Name)})},
        {"DirectoryBindings", Json::array()},
        {"CustomProperties", Json::array({Property("type", "floor"), Property("name", "floor"),
                                          Property("tilingAngle", 0), Property("groutSize", JointWidth)})}};
    return {{"ProductId", "Kavrel Desktop"},
            {"Features", PresentationFeature},
            {"Presentation", {{"ProjectId", "showroom"}, {"Objects", Json::array({object})}}},
            {"SessionProperties", Json::array()}};
}

}  // namespace

void AddSessionService(Router& router, const std::function<std::chrono::milliseconds()>& age) {
    const QString session = "/session/v1/" + DesktopSessionId;
    // The step count wraps round the table: 25 s is step 2 and shows tile 1401, while 60 s is step
    // 6 and shows entry 0 again. The handler keeps its own copy of `age`, as it runs after this
    // function has returned.
    router.Get(session, [age](const Request&, const QStringList&) {
        return JsonReply(Document(Floors.at(age() / FloorDuration % Floors.size())));
    });
    // From 1, since a client that has seen nothing holds 0.
    router.Get(session + "/timestamp", [age](const Request&, const QStringList&) {
        // This count does not wrap, so the return to the first floor at 60 s still reads as new: 7
        // after 6.
        return Reply::Text(200, QString::number(age() / FloorDuration + 1));
    });
    // Linking another session to this one: there is no second desktop to tell.
    router.Get(session + "/[^/]+", [](const Request&, const QStringList&) { return Reply::Text(200, "OK"); });
}

}  // namespace kavrel::demo
