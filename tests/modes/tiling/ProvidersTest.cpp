/*
 * Checks how a scanned code becomes a tile and how a tile and grout become textures. An item
 * request gives the tile; a hash request gives the name of a descriptor, which in turn gives the
 * size and the texture addresses. Each reply is cached under its own root, and the tests serve,
 * fail or spoil single replies to see what is requested again. Renderer requests carry a
 * credential, which item and preview requests do not.
 */
#include <QClipboard>
#include <QGuiApplication>

#include <gmock/gmock.h>

#include "core/logging/KvLog.h"
#include "core/net/NetworkException.h"
#include "modes/tiling/TileServices.h"
#include "modes/tiling/providers/TileSizeText.h"
#include "modes/tiling/providers/TressolaTileTextureProvider.h"
#include "support/Await.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/Pictures.h"

namespace kavrel::ARTile {
namespace {

using test::Await;
using test::Near;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The services are a base class, so they are constructed before the two providers below, which are
// built from them.
struct TileProviders : testing::Test, TileServices {
    TilingTextureDescriptor Describe(const QString& tile, const QString& grout = "21") {
        return Await(Renderer.GetTiledSurfaceInfo(Tile(tile), grout, 5));
    }

    /// All that the downloader asks for.
    void Load(const QString& tile) {
        Await(Items.GetItemInfo(Link(tile)));
        Await(Renderer.GetTexture(Describe(tile).TilingDiffuseTextureUrl.value_or(""), Texture::ColorSpace::Srgb));
    }

    TressolaItemInfoProvider Items{General, ItemSettings, Cache, Http};
    KavrelTileRendererTileTextureProvider Renderer{General, RendererSettings, Cache, Http};
};

// One part or four, or a capital X, give no size at all. With two or three parts, a part that
// cannot be read counts as 0 and the others stand. A comma within a number is dropped, so 30,5
// reads as 305, and brackets make a number negative, so (3) is -3.
TEST(TileSizeText, ReadsWhatThePlatformSends) {
    const std::vector<std::pair<const char*, Vec3>> cases{
        {"30x60", {30, 60, 0}},      {" 30 x 60 x 0.9 cm", {30, 60, 0.9F}},
        {"30X60", {0, 0, 0}},        {"30", {0, 0, 0}},
        {"1x2x3x4", {0, 0, 0}},      {"30,5xabc", {305, 0, 0}},
        {"-1x2-x(3)", {-1, -2, -3}}, {"+$7x.5x1.2.3", {7, 0.5F, 0}},
        {"-(1)x,5x()", {0, 0, 0}},
    };
    for (const auto& [text, size] : cases) EXPECT_THAT(ParseTileSize(text), Near(size)) << text;
}

TEST_F(TileProviders, ACodeBecomesATile) {
    // The code is percent-encoded, so its & cannot begin another parameter.
    Http.Reply("https://platform.kavrel.example/quentar/GetBasketObjectInfo?id=sku%2Ft%3A7%26a",
               R"({"ObjectID": "7", "BrandName": "Brand", "SeriesName": "Series", "OrderNumber": "S-7",
                   "Description": "Grey", "Size": "30x60", "PreviewUrl": "https://p/7", "ObjectAvailable": true})");
    const auto tile = std::dynamic_pointer_cast<const TileInfo>(Await(Items.GetItemInfo("sku/t:7&a")));

    ASSERT_TRUE(tile);
    const TileMetadata& metadata = tile->Metadata();
    EXPECT_THAT((QStringList{tile->ItemQrCodeSource(), tile->PreviewUrl(), metadata.Id, metadata.Name,
                             metadata.Description, metadata.BrandName}),
                ElementsAre("sku/t:7&a", "https://p/7", "7", "S-7", "Grey", "Brand"));
    EXPECT_EQ(metadata.Series, "Series");
    // The reply has no usage area, which gives an empty text and not a failure. The size names two
    // sides, so the third is 0.
    EXPECT_EQ(metadata.UsageArea, "");
    EXPECT_EQ(metadata.TileSize, Vec3(30, 60, 0));
    EXPECT_THAT(Http.Requests.at(0).Headers, IsEmpty());
    EXPECT_EQ(Http.Requests.at(0).Timeout, Seconds(10));
}

TEST_F(TileProviders, APairLeadsToItsTexturesWithTheCredentialAndThenComesFromTheCache) {
    Serve("7");
    const TilingTextureDescriptor descriptor = Describe("7");
    EXPECT_THAT(descriptor.TiledSurfacePhysicalSize, Near(Vec2(600, 300)));
    // A template name that is absent stays unset, whereas the reflection texture is present and
    // empty.
    EXPECT_EQ(descriptor.MaterialPreset, std::nullopt);
    EXPECT_EQ(descriptor.TilingNormalTextureUrl, Api + "hash/7-21-n");
    EXPECT_EQ(descriptor.TilingReflectionTextureUrl, "");
    Await(Renderer.GetTexture(Api + "hash/7-21-d", Texture::ColorSpace::Srgb));

    // Hash, descriptor and image: one request each, all with the credential and the longer time
    // limit.
    ASSERT_EQ(Http.Requests.size(), 3);
    for (const HttpRequest& request : Http.Requests) {
        EXPECT_THAT(request.Headers, ElementsAre(Pair("Authorization", "Basic dXNlcjpzZWNyZXQ=")));
        EXPECT_EQ(request.Timeout, Seconds(90));
    }

    // The first Load adds the item to the cache, and the second has to manage without a single
    // request.
    Load("7");
    Http.Requests.clear();
    Load("7");
    EXPECT_THAT(Http.RequestedUrls(), IsEmpty());
}

TEST_F(TileProviders, AnUnusableReplyFailsAndIsNotCachedAndASpoiltEntryIsFetchedAgain) {
    // The order matters: the value is the index into the lists of addresses and cache roots below.
    enum class Step { Item, Hash, Descriptor, Image };
    // Besides replies of the wrong form, these include an unavailable item, a missing size or
    // side, a negative side, one too large for a float, and a picture that breaks off.
    const std::vector<std::pair<Step, QByteArray>> cases{
        {Step::Item, "<html>"},
        {Step::Item, R"({"ObjectID": "1", "Size": "1x1", "ObjectAvailable": false})"},
        {Step::Item, R"({"ObjectID": "1", "ObjectAvailable": true})"},
        {Step::Hash, "<html>"},
        {Step::Descriptor, "[]"},
        {Step::Descriptor, R"({"size_x": 1, "size_y": 1})"},
        {Step::Descriptor, R"({"size_x": 1, "diffuse": "d"})"},
        {Step::Descriptor, R"({"size_x": -1, "size_y": 1, "diffuse": "d"})"},
        {Step::Descriptor, R"({"size_x": 1e300, "size_y": 1, "diffuse": "d"})"},
        {Step::Image, "<html>"},
        {Step::Image, test::CutOff(test::ColourfulPicture("JPEG"))},
    };
    // The faulty descriptors point here. With a good picture in place, a failure has to come from
    // the descriptor itself.
    Http.Reply(Api + "hash/d", Png());
    int id = 0;
    for (const auto& [step, reply] : cases) {
        SCOPED_TRACE(reply.toStdString());
        // A new id for each case keeps what earlier cases cached from answering for this one.
        const QString tile = QString::number(++id);
        const auto index = static_cast<int>(step);
        const QString url = QStringList{ItemUrl(tile), HashUrl(tile, "21"), Api + "info/" + tile + "-21",
                                        Api + "hash/" + tile + "-21-d"}
                                .at(index);
        const QString root = QStringList{"ItemInfo", "SurfaceInfo", "TextureInfo", "TileTextures"}.at(index);
        // Items are cached under the scanned link, the other replies under their address.
        const QString key = step == Step::Item ? Link(tile) : url;

        Serve(tile);
        // Replaces one of the good replies from Serve, so it has to come after it.
        Http.Reply(url, reply);
        EXPECT_ANY_THROW(Load(tile));
        EXPECT_FALSE(Cache.IsCached(root, key));

        // The server is sound again and the fault now sits in the cache. Load has to notice, fetch
        // the reply anew and overwrite the entry.
        Serve(tile);
        Cache.Store(root, key, reply);
        if (step == Step::Hash) {
            // Any text is a hash: a spoilt one shows only when it leads nowhere, and then it is forgotten.
            EXPECT_ANY_THROW(Load(tile));
            EXPECT_FALSE(Cache.IsCached(root, key));
        }
        EXPECT_NO_THROW(Load(tile));
        EXPECT_NE(Cache.Load(root, key, ReplyKind::Small), reply);
    }
}

// A descriptor that cannot be fetched fails the call without a second try, and the hash that led
// to it is forgotten, whether it was just fetched or came from the cache.
TEST_F(TileProviders, NothingIsAskedTwiceAndAFailureIsReportedOnceWithTheAddressThatFailed) {
    const KvLog::SettingsBinding tracing(General);
    // Debugging also changes the server, hence the addresses below.
    General.IsDebug = true;
    const QString hashUrl = "http://dev.kavrel.example:11111/api/tileid/7/groutid/21";
    const QString descriptorUrl = "http://dev.kavrel.example:11111/api/info/h";
    Http.Reply(hashUrl, "h");
    Http.Fail(descriptorUrl, 503);
    for (const bool hashIsCached : {false, true}) {
        SCOPED_TRACE(hashIsCached ? "with the hash cached" : "with nothing cached");
        if (hashIsCached) Cache.Store("SurfaceInfo", hashUrl, "h");
        Http.Requests.clear();
        // Created in each round, so that the count of log lines starts from nothing.
        const test::LogCapture log;

        EXPECT_THAT([&] { Describe("7"); }, testing::ThrowsMessage<NetworkException>(
                                                testing::StrEq(("ServerError at: " + descriptorUrl).toStdString())));
        const QStringList requested = hashIsCached ? QStringList{descriptorUrl} : QStringList{hashUrl, descriptorUrl};
        EXPECT_EQ(Http.RequestedUrls(), requested);
        // The text would match a line about the hash as well as one about the descriptor. A count
        // of 1 therefore means that only the address that failed was reported.
        EXPECT_EQ(log.Lines().filter("GetTiledSurfaceInfo Getting texture").size(), 1);
        EXPECT_TRUE(log.Contains("GetTiledSurfaceInfo Getting texture descriptor from: " + descriptorUrl));
        EXPECT_FALSE(Cache.IsCached("SurfaceInfo", hashUrl)) << "a hash that led nowhere was kept";
    }
}

// A cancelled fetch says nothing about the hash, so it is kept, unlike after a failure.
TEST_F(TileProviders, ACancelledFetchKeepsTheCachedHash) {
    Cache.Store("SurfaceInfo", HashUrl("7", "21"), "h");
    Http.Hold();
    auto described = Renderer.GetTiledSurfaceInfo(Tile("7"), "21", 5);
    // The request has to be under way before it is stopped.
    ASSERT_TRUE(test::WaitUntil([&] { return !Http.Requests.empty(); }));
    Http.Stop();
    EXPECT_THROW(Await(std::move(described)), OperationCancelled);
    EXPECT_TRUE(Cache.IsCached("SurfaceInfo", HashUrl("7", "21")));
}

// Ids are percent-encoded, so a slash, ? or # stays within its path segment. Encoding leaves .. as
// it is, and it would still climb a level, so it is refused before a request is made: the list
// holds the first call's address alone.
TEST_F(TileProviders, IdsCannotSteerARequestThatCarriesTheCredential) {
    EXPECT_THROW(Describe("../../admin?", "a#b"), NetworkException);
    EXPECT_THROW(Describe("7", ".."), ArgumentError);
    EXPECT_THAT(Http.RequestedUrls(), ElementsAre(HashUrl("..%2F..%2Fadmin%3F", "a%23b")));
}

TEST_F(TileProviders, DebuggingUsesStagingAndPutsFailuresOnTheClipboard) {
    const KvLog::SettingsBinding tracing(General);
    const test::LogCapture log;
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText("untouched");
    // Nothing is served, so the call fails. Without debugging, the clipboard has to stay as the
    // user left it.
    EXPECT_THROW(Describe("7"), NetworkException);
    EXPECT_EQ(clipboard.text(), "untouched");

    General.IsDebug = true;
    const QString staging = "http://dev.kavrel.example:11111/api/";
    EXPECT_THROW(Describe("7"), NetworkException);
    EXPECT_TRUE(clipboard.text().startsWith(staging + "tileid/7/groutid/21\n"));
    EXPECT_TRUE(log.Contains("GetTiledSurfaceInfo Getting texture hash: " + staging));
    // Neither the log nor the clipboard may carry the credential, even while debugging. The second
    // text is the Authorization value without its final sign.
    for (const char* secret : {"secret", "dXNlcjpzZWNyZXQ"}) {
        EXPECT_FALSE(log.Contains(secret) || clipboard.text().contains(secret));
    }

    Http.Reply(staging + "tileid/7/groutid/21", "h");
    // A descriptor without a diffuse texture. The clipboard then holds the reply itself along with
    // the error.
    Http.Reply(staging + "info/h", R"({"size_x":1,"size_y":1})");
    EXPECT_THROW(Describe("7"), InvalidOperationError);
    EXPECT_EQ(clipboard.text(),
              "Input data: {\"size_x\":1,\"size_y\":1}\nException: Unable to find diffuse texture in JSON url");

    // The faulty descriptor was not cached, so the corrected reply is fetched. Its diffuse value d
    // is resolved against the staging server.
    Http.Reply(staging + "info/h", R"({"size_x": 1, "size_y": 1, "diffuse": "d", "templateName": "TILE_MATT"})");
    const TilingTextureDescriptor descriptor = Describe("7");
    EXPECT_EQ(descriptor.TilingDiffuseTextureUrl, staging + "hash/d");
    EXPECT_EQ(descriptor.MaterialPreset, "TILE_MATT");
}

// This provider asks no renderer: the physical size is the tile's own width and height, and the
// texture is its preview picture.
TEST_F(TileProviders, TheAlternativeRepeatsThePreviewWithoutTheCredential) {
    TressolaTileTextureProvider previews(General, Http);
    TileMetadata metadata;
    metadata.TileSize = {200, 100, 8};
    const auto descriptor =
        Await(previews.GetTiledSurfaceInfo(std::make_shared<TileInfo>("", metadata, "https://p/7"), "21", 5));
    EXPECT_EQ(descriptor.TiledSurfacePhysicalSize, Vec2(200, 100));
    EXPECT_EQ(descriptor.TilingDiffuseTextureUrl, "https://p/7");

    Http.Reply("https://p/7", Png());
    EXPECT_EQ(Await(previews.GetTexture("https://p/7", Texture::ColorSpace::Srgb))->Width(), 2);
    EXPECT_THAT(Http.Requests.at(0).Headers, IsEmpty());
}

}  // namespace

}  // namespace kavrel::ARTile
