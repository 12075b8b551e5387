#pragma once

#include <memory>

#include <QByteArray>

#include <ProtocolMaterial.pb.h>
#include <SaniProtocol.pb.h>

#include "engine/graphics/Texture.h"
#include "platform/Task.h"

namespace kavrel::ARPlace {

/// Gives the records that a sanitary object is made from. Keep the provider alive until its tasks have ended.
/// Ids and names are bytes as the records have them, which is how the service knows them.
class IGeometryProvider {
public:
    virtual ~IGeometryProvider() = default;

    virtual Task<webprotocol::SaniItem> GetItem(QByteArray manufacturerId, QByteArray itemId) = 0;
    virtual Task<ProtocolMaterial> GetMaterial(QByteArray manufacturerId, QByteArray materialId) = 0;
    /// A new texture for each call. `url` is a texture's name as a material record has it.
    virtual Task<std::shared_ptr<Texture>> GetTexture(QByteArray url, bool requireDecryption) = 0;
    virtual Task<webprotocol::GeometryGroup> GetGeometryGroup(QByteArray manufacturerId, QByteArray partGroupId) = 0;
};

}  // namespace kavrel::ARPlace
