/*
 * Follows a picked catalogue item from the selection event to a finished tree of scene objects,
 * and through the ways this can end early. A Product holds the records, Offer serves them, and the
 * downloader then fetches the item, its geometry and material and finally the items of its
 * variations. The work runs in background tasks, so a test calls Finish before it looks at the
 * published events, the log, the cache or the scene.
 */
#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "Backend.h"
#include "Records.h"
#include "catalogue/items/GroutInfo.h"
#include "core/events/messages/Messages.h"
#include "engine/graphics/MeshRenderer.h"
#include "modes/placement/PlacementMessages.h"
#include "modes/placement/download/ARPlaceReceiver.h"
#include "support/ARTest.h"
#include "support/Await.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"

namespace kavrel::ARPlace {
namespace {

using test::Near;
using testing::ElementsAre;
using webprotocol::SaniConnectionPin;
using webprotocol::SaniItem;
using webprotocol::VariationGroup;

void AddPin(SaniItem& item, SaniConnectionPin::ConnectionPointType type, Vec3 location, Vec3 ortX = {1, 0, 0}) {
    SaniConnectionPin& pin = *item.add_pins();
    pin.set_connectionpointtype(type);
    Records::Set(*pin.mutable_location(), location);
    Records::Set(*pin.mutable_ortx(), ortX);
    // The z direction is fixed, so pins differ in their turn by ortX alone.
    Records::Set(*pin.mutable_ortz(), {0, 0, 1});
}

void AddVariation(SaniItem& item, VariationGroup::SaniVariationType type, int group, int defaultId) {
    VariationGroup& variation = *item.add_variationgroups();
    variation.set_type(type);
    variation.set_id(group);
    variation.set_defaultvariationid(defaultId);
}

/// A basin (item 1) of one triangle (geometry 10, material 20) that carries a tap (item 2).
struct Product {
    Product() {
        auto& part = *Basin.add_objectpartgroups();
        part.set_id(10);
        part.set_materialid(20);
        part.set_variationgroupid(5);
        // The default of 99 is not what gets loaded: without a choice the part keeps its own
        // material 20.
        AddVariation(Basin, VariationGroup::MATERIAL, 5, 99);
        // Here the default does count, and it names item 2, the tap.
        AddVariation(Basin, VariationGroup::GEOMETRY, 6, 2);
        // A decoy: the tap must hang on the variation socket below, not on this plain one.
        AddPin(Basin, SaniConnectionPin::SOCKET, {9, 9, 9});
        AddPin(Basin, SaniConnectionPin::VARIATION_SOCKET, {300, 100, 500});
        AddPin(Tap, SaniConnectionPin::VARIATION_PIN, {100, 50, 0}, {0, 1, 0});

        // The corners are (1000, 2000, 3000), (1000, 0, 3000) and (1000, 2000, 0), a triangle in
        // the plane x = 1000 whose normal points along x.
        for (const int corner : {0, 1, 2}) {
            Triangle.add_coordx(1000);
            Triangle.add_coordy(corner == 1 ? 0 : 2000);
            Triangle.add_coordz(corner == 2 ? 0 : 3000);
            Triangle.add_normalx(1);
            Triangle.add_normaly(0);
            Triangle.add_normalz(0);
            Triangle.add_texcoordx(0.25F);
            Triangle.add_texcoordy(0.75F);
            Triangle.add_indices(corner);
        }
    }

    // Clears both lists together, since lists of unequal length are an error of their own.
    void DropTextureCoordinates() {
        Triangle.clear_texcoordx();
        Triangle.clear_texcoordy();
    }

    SaniItem Basin = Records::Item("Basin");
    SaniItem Tap = Records::Item("Tap");
    webprotocol::SaniGeometryObject Triangle;
    ProtocolMaterial Paint = Records::Paint();
};

struct Download : test::ARTest, Backend {
    void Offer(const Product& product, const QByteArray& brand = "Acme") {
        webprotocol::GeometryGroup group;
        *group.add_geometries() = product.Triangle;
        // A second geometry without points still has to become an object, the one named "1".
        group.add_geometries();
        Serve("item", 1, product.Basin, brand);
        Serve("item", 2, product.Tap, brand);
        Serve("geometry", 10, group, brand);
        Serve("material", 20, product.Paint, brand);
    }

    static std::shared_ptr<GeometryInfo> BasinInfo(const QByteArray& brand = "Acme") {
        GeometryMetadata metadata;
        metadata.BrandId = brand;
        metadata.Id = "1";
        return std::make_shared<GeometryInfo>(QString(), metadata, QString());
    }

    static void Finish() {
        // A failed ASSERT leaves only this function, so the calling test would go on.
        ASSERT_TRUE(test::WaitUntil([] { return RunningTaskCount() == 0; }));
    }

    test::LogCapture log;
    Localization texts{QLocale::English};
    std::shared_ptr<GeometryBuilder> builder =
        std::make_shared<GeometryBuilder>(scene, texts, Materials(scene.GetResources()), Provider);
    // Optional, so that a test can destroy the downloader while its downloads are still running.
    std::optional<ARPlaceGeometryDownloader> downloader{std::in_place, hub, builder, Provider};
    // Counted before any download, so a later comparison reveals objects left behind.
    const std::size_t rootsAtStart = scene.Roots().size();
};

TEST_F(Download, APickBecomesAnInactiveTreeInSceneUnits) {
    const ARPlaceReceiver receiver(*downloader, hub);
    const auto& arrivals = messages.Collect<NewGeometryDownloadedEvent>();
    Offer({});
    // Grout has no geometry to load, so this pick leads to no download and only the next one does.
    hub.Publish(NewBrowserItemSelectedEvent(this, std::make_shared<GroutInfo>("grey", GroutMetadata(), QString())));
    hub.Publish(NewBrowserItemSelectedEvent(this, BasinInfo()));
    Finish();

    ASSERT_THAT(messages.Names,
                ElementsAre("NewBrowserItemSelectedEvent", "NewBrowserItemSelectedEvent", "DataDownloadStartedEvent",
                            "AddItemToRecentEvent", "PreparationCompleteEvent", "NewGeometryDownloadedEvent"));
    EXPECT_THAT(Http.RequestedUrls(),
                ElementsAre(Url("item", 1), Url("geometry", 10), Url("material", 20), Url("item", 2)));

    SceneObject& basin = *arrivals[0].Content2;
    EXPECT_FALSE(basin.IsActiveSelf());
    QStringList names;
    // The tree arrives inactive, so a search that skips inactive objects would miss it.
    for (const SceneObject* object : basin.Descendants(Inactive::Include)) names << object->Name;
    ASSERT_THAT(names, ElementsAre("Basin", "10", "0", "1", "Tap"));

    const MeshData& mesh = basin.Find("0")->GetComponent<MeshRenderer>()->GetMesh()->Data();
    // Thousandths become units, x is mirrored, and y and z change places: (1000, 2000, 3000) gives
    // (-1, 3, 2).
    EXPECT_THAT(mesh.Vertices[0], Near(Vec3(-1, 3, 2)));
    EXPECT_EQ(mesh.Normals[0], Vec3(-1, 0, 0));
    EXPECT_EQ(mesh.Uvs[0], Vec2(0.25F, -0.75F));
    // Mirroring x and swapping y with z each flip the winding, so together they keep it and the
    // indices stay in order.
    EXPECT_THAT(mesh.Indices, ElementsAre(0, 1, 2));

    const SceneObject& tap = *basin.Find("Tap");
    EXPECT_TRUE(tap.IsActiveSelf());
    // The socket less the pin is (300 - 100, 100 - 50, 500 - 0) = (200, 50, 500), which converts
    // to (-0.2, 0.5, 0.05). The tap's own turn does not rotate this offset.
    EXPECT_THAT(tap.LocalPosition(), Near(Vec3(-0.2F, 0.5F, 0.05F)));
    EXPECT_THAT(tap.Forward(), Near(Axis::Right));
}

TEST_F(Download, AManufacturerIdThatIsNotUtf8IsAskedForByItsBytes) {
    // The byte FF occurs in no UTF-8 text, so a detour through QString would replace it and change
    // the address.
    const QByteArray brand("Ac\xFFme");
    Product product;
    for (SaniItem* item : {&product.Basin, &product.Tap}) {
        item->mutable_objectdata()->mutable_metadata()->set_brandid(brand.toStdString());
    }
    Offer(product, brand);
    const auto& arrivals = messages.Collect<NewGeometryDownloadedEvent>();
    downloader->DownloadItem(*BasinInfo(brand), {});
    Finish();
    EXPECT_THAT(Http.RequestedUrls(), ElementsAre(Url("item", 1, brand), Url("geometry", 10, brand),
                                                  Url("material", 20, brand), Url("item", 2, brand)));
    EXPECT_EQ(arrivals.size(), 1);
}

TEST_F(Download, ChosenVariationsReplaceTheDefaultsAndOneMayAppearTwice) {
    Product product;
    // Group 6 is given item 3 by choice below and group 7 takes it by default, so the same item is
    // used twice.
    AddVariation(product.Basin, VariationGroup::GEOMETRY, 7, 3);
    Offer(product);
    Serve("material", 21, product.Paint);
    Serve("item", 3, product.Tap);

    const SceneObject* basin = test::Await(builder->Build(product.Basin, {{5, 21}, {6, 3}}, {}));
    // One part and two taps. The requests show that item 3 is fetched just once for both.
    EXPECT_EQ(basin->Children().size(), 3);
    EXPECT_THAT(Http.RequestedUrls(), ElementsAre(Url("geometry", 10), Url("material", 21), Url("item", 3)));
}

TEST_F(Download, ACancelledDownloadEndsInSilence) {
    Offer({});
    // The addresses follow the order of loading, so in each round the awaited one has not been
    // asked for before and an old request cannot end the wait too soon.
    for (const QString& waitingFor : {Url("item", 1), Url("material", 20), Url("item", 2)}) {
        messages.Names.clear();
        Http.Hold(waitingFor);
        const CancellationSource cancellation;
        downloader->DownloadItem(*BasinInfo(), cancellation);
        ASSERT_TRUE(test::WaitUntil([&] { return Http.RequestedUrls().contains(waitingFor); }));
        // The answer is still held back here, so the cancellation falls between a request and its
        // reply.
        cancellation.Cancel();
        Http.Release();
        Finish();

        EXPECT_THAT(messages.Names, ElementsAre("DataDownloadStartedEvent"));
        // Nothing more may be asked for after the cancellation.
        EXPECT_EQ(Http.RequestedUrls().last(), waitingFor);
        EXPECT_EQ(scene.Roots().size(), rootsAtStart);
    }
    EXPECT_TRUE(log.Contains("Basin object building canceled"));
}

TEST_F(Download, DownloadsThatOutliveTheirSceneFillTheCacheAndPublishNothing) {
    Offer({});
    Http.Hold();
    downloader->DownloadItem(*BasinInfo(), {});
    // Nothing is served for an item without an id, so this download also covers a failure that
    // comes after the scene is gone.
    downloader->DownloadItem(GeometryInfo({}, {}, {}), {});
    // All owners go before the replies are released, so the running tasks must keep alive whatever
    // they still need.
    downloader.reset();
    builder.reset();
    Provider.reset();
    CloseScene();
    Http.Release();
    Finish();

    EXPECT_THAT(messages.Names, ElementsAre("DataDownloadStartedEvent", "DataDownloadStartedEvent"));
    // The tap is the last record in the chain, so finding it cached shows that loading ran to its
    // end.
    EXPECT_TRUE(Cache.IsCached("SaniItem", Url("item", 2)));
}

TEST_F(Download, ABadRecordIsOneErrorAndLeavesNoObject) {
    struct Case {
        const char* Logged;
        std::function<void(Product&)> Spoil;
    };
    // Each entry spoils one thing in a good product and names a part of the expected log line. The
    // last two make loops: a tap that carries itself, and a tap that carries the basin it belongs
    // to. Without the check, building them would not end.
    const std::vector<Case> cases{
        {"has no dimensions", [](Product& p) { p.Basin.clear_objectdata(); }},
        {"has no dimensions", [](Product& p) { p.Basin.mutable_objectdata()->clear_dimensions(); }},
        {"no entry for 'English'", [](Product& p) { p.Tap.clear_objectdata(); }},
        {"Error loading material from", [](Product& p) { p.Basin.mutable_objectpartgroups(0)->set_materialid(4); }},
        {"Error loading texture from", [](Product& p) { p.Paint.set_diffusemap("missing.png"); }},
        {"neither a colour nor a texture", [](Product& p) { p.Paint.clear_diffusecolor(); }},
        {"Array sizes are not equal in geometry conversion!", [](Product& p) { p.Triangle.add_coordz(0); }},
        {"Array sizes are not equal in geometry conversion!", [](Product& p) { p.Triangle.add_texcoordy(0); }},
        {"Invalid normals",
         [](Product& p) {
             // All three lists are emptied, so they still agree with each other and only their
             // mismatch with the points is left.
             p.Triangle.clear_normalx();
             p.Triangle.clear_normaly();
             p.Triangle.clear_normalz();
         }},
        {"do not match its points",
         [](Product& p) {
             // Both lists grow to four, equal to each other but not to the three points.
             p.Triangle.add_texcoordx(0);
             p.Triangle.add_texcoordy(0);
         }},
        {"unfinished", [](Product& p) { p.Triangle.add_indices(0); }},
        {"does not have", [](Product& p) { p.Triangle.set_indices(0, -1); }},
        {"does not have",
         [](Product& p) {
             p.DropTextureCoordinates();
             // Three points have the indices 0 to 2, so 3 is the first one past the end.
             p.Triangle.set_indices(2, 3);
         }},
        {"lacks its pin", [](Product& p) { p.Tap.clear_pins(); }},
        {"lacks its place", [](Product& p) { p.Tap.mutable_pins(0)->clear_ortz(); }},
        {"contains itself", [](Product& p) { AddVariation(p.Tap, VariationGroup::GEOMETRY, 1, 2); }},
        {"contains itself", [](Product& p) { AddVariation(p.Tap, VariationGroup::GEOMETRY, 1, 1); }},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &bad - cases.data());
        // The cases share their addresses, so a record cached by an earlier case would hide the
        // spoiled one.
        QDir(Paths.TemporaryCache + "/cache").removeRecursively();
        messages.Names.clear();
        Product product;
        bad.Spoil(product);
        Offer(product);
        downloader->DownloadItem(*BasinInfo(), {});
        Finish();

        EXPECT_THAT(messages.Names, ElementsAre("DataDownloadStartedEvent", "DownloadErrorEvent"));
        EXPECT_THAT(log.Lines().last().toStdString(), testing::HasSubstr(bad.Logged));
        EXPECT_EQ(scene.Roots().size(), rootsAtStart);
    }
}

}  // namespace
}  // namespace kavrel::ARPlace
