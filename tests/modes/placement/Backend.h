/*
 * Stands in for the catalogue service in the placement tests, with the real provider and cache
 * working on top of it. A test serves records or textures, which are stored as replies under the
 * addresses the provider will ask for, and then loads them through Provider. What was fetched and
 * what was kept can be read from Http and Cache.
 */
#pragma once

#include <memory>

#include <QBuffer>
#include <QImage>

#include "core/cache/TemporaryStorageCache.h"
#include "modes/placement/building/MaterialBuilder.h"
#include "modes/placement/building/MaterialProvider.h"
#include "modes/placement/building/PresetMaterials.h"
#include "modes/placement/download/WebBackendGeometryProvider.h"
#include "support/FakeHttpClient.h"
#include "support/TempPaths.h"

namespace kavrel::ARPlace {

/// The real provider and cache before a catalogue service that serves what a test gives it.
struct Backend {
    /// Of a record of the manufacturer "Acme", unless another is named.
    static QString Url(const QString& kind, int id, const QByteArray& brand = "Acme") {
        // The brand and the id are each encoded by themselves, so "Acme" and 1 end the address
        // with QWNtZQ==/MQ==.
        return "http://shop/" + kind + "/roomobjects/" + brand.toBase64() + '/' + QByteArray::number(id).toBase64();
    }
    static QString TextureUrl(const QByteArray& name) { return "http://shop/texture/roomobjects/" + name.toBase64(); }

    void Serve(const QString& kind, int id, const google::protobuf::MessageLite& record,
               const QByteArray& brand = "Acme") {
        Http.Reply(Url(kind, id, brand), QByteArray::fromStdString(record.SerializeAsString()));
    }

    /// Serves a scrambled picture of one colour.
    void ServeTexture(const QByteArray& name, QColor color) {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(color);
        QBuffer png;
        picture.save(&png, "PNG");
        // The same Settings go to the provider, so the key that scrambles here also unscrambles
        // there.
        Http.Reply(TextureUrl(name), ImageEncryption::Encrypt(png.buffer(), Settings.TextureKey));
    }

    MaterialBuilder Materials(Resources& resources) const {
        AddPresetMaterials(resources);
        return {std::make_shared<MaterialProvider>(resources), Provider};
    }

    // The provider sees changes made here after its construction, such as a new request timeout.
    GeneralSettings General;
    ARPlaceDirectoryBrowserProvider::Settings Settings{.BackendUrl = "http://shop/",
                                                       .TextureKey = {5, 3, 9, 1, 7, 2, 8, 4, 6, 0}};
    test::TempPaths Paths;
    TemporaryStorageCache Cache{Paths};
    test::FakeHttpClient Http;
    // Must stay below the members it is built from, because members are initialised in the order
    // of their declaration.
    std::shared_ptr<IGeometryProvider> Provider =
        std::make_shared<WebBackendGeometryProvider>(General, Settings, Cache, Http);
};

}  // namespace kavrel::ARPlace
