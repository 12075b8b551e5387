/*
 * Supplies canned HTTP replies for the item information and tile texture providers, and builds a
 * downloader on top of them. Serve registers the chain of replies that one tile and grout pair
 * needs, from item information through the pair's hash to its two textures. Both providers share
 * one cache and one HTTP client, so a test can follow, hold or fail their requests in a single
 * place.
 */
#pragma once

#include <memory>

#include <QBuffer>
#include <QImage>

#include "catalogue/items/GroutInfo.h"
#include "catalogue/items/TileUrlHelper.h"
#include "core/cache/TemporaryStorageCache.h"
#include "core/net/Urls.h"
#include "modes/tiling/download/ARTileDownloader.h"
#include "modes/tiling/providers/KavrelTileRendererTileTextureProvider.h"
#include "modes/tiling/providers/TressolaItemInfoProvider.h"
#include "support/FakeHttpClient.h"
#include "support/TempPaths.h"

namespace kavrel::ARTile {

/// The online platform and the tile renderer with canned replies, and a real cache.
struct TileServices {
    static inline const QString Api = "https://tiles.kavrel.example/api/";

    static std::shared_ptr<const TileInfo> Tile(const QString& id) {
        TileMetadata metadata;
        metadata.Id = id;
        return std::make_shared<TileInfo>("", metadata, "");
    }

    static ItemPtr Grout(const QString& id) { return std::make_shared<GroutInfo>("", GroutMetadata{{.Id = id}}, ""); }

    // A real encoded picture, so that decoding runs as usual. QImage::save opens the buffer for
    // writing by itself.
    static QByteArray Png() {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QBuffer buffer;
        image.save(&buffer, "PNG");
        return buffer.data();
    }

    // Takes the prefix from the same General settings that the tests hand to the receiver's code
    // reader, so the two agree.
    QString Link(const QString& tile) const {
        return TileUrlHelper::GetTileQrCodeUrl(General.ARTileQRCodePrefix, tile);
    }
    QString ItemUrl(const QString& tile) const {
        // The whole link is one query value and therefore has to be escaped.
        return Urls::Format(ItemSettings.ItemInfoProviderEndpoint, {Urls::QueryValue(Link(tile))});
    }
    static QString HashUrl(const QString& tile, const QString& grout) {
        return Api + "tileid/" + tile + "/groutid/" + grout;
    }

    /// A 600 x 300 mm tile with a diffuse texture and a normal map. The pair's hash is "tile-grout".
    void Serve(const QString& tile, const QString& grout = "21") {
        const QString hash = tile + "-" + grout;
        // The size is in millimetres here and in metres in the info reply below, so 600x300 and
        // 0.6 by 0.3 must be changed together.
        Http.Reply(ItemUrl(tile),
                   QString(R"({"ObjectID": "%1", "Size": "600x300", "ObjectAvailable": true})").arg(tile).toUtf8());
        Http.Reply(HashUrl(tile, grout), hash.toUtf8());
        // A single arg call fills both places marked %1. For tile 7 and grout 21 the names become
        // 7-21-d and 7-21-n.
        Http.Reply(
            Api + "info/" + hash,
            QString(R"({"size_x": 0.6, "size_y": 0.3, "diffuse": "%1-d", "normal_map": "%1-n"})").arg(hash).toUtf8());
        Http.Reply(Api + "hash/" + hash + "-d", Png());
        Http.Reply(Api + "hash/" + hash + "-n", Png());
    }

    std::shared_ptr<ARTileDownloader> MakeDownloader(IEventHub& hub) {
        return std::make_shared<ARTileDownloader>(
            hub, std::make_unique<KavrelTileRendererTileTextureProvider>(General, RendererSettings, Cache, Http),
            std::make_unique<TressolaItemInfoProvider>(General, ItemSettings, Cache, Http));
    }

    GeneralSettings General;
    TressolaItemInfoProvider::Settings ItemSettings;
    KavrelTileRendererTileTextureProvider::Settings RendererSettings{.Credentials = "user:secret"};
    test::TempPaths Paths;
    // Built from Paths, which must therefore stay declared above it.
    TemporaryStorageCache Cache{Paths};
    test::FakeHttpClient Http;
};

}  // namespace kavrel::ARTile
