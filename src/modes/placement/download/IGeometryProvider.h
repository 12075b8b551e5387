#pragma once

#include <memory>

#include <QString>

#include <ProtocolMaterial.pb.h>
#include <SaniProtocol.pb.h>

#include "engine/graphics/Texture.h"
#include "platform/Task.h"

namespace kavrel::ARPlace {

/// Gives the records that a sanitary object is made from. Keep the provider alive until its tasks have ended.
class IGeometryProvider {
public:
    virtual ~IGeometryProvider() = default;

    virtual Task<webprotocol::SaniItem> GetItem(QString manufacturerId, QString itemId) = 0;
    virtual Task<ProtocolMaterial> GetMaterial(QString manufacturerId, QString materialId) = 0;
    /// A new texture for each call. `url` is a texture's name as a material record has it.
    virtual Task<std::shared_ptr<Texture>> GetTexture(QString url, bool requireDecryption) = 0;
    virtual Task<webprotocol::GeometryGroup> GetGeometryGroup(QString manufacturerId, QString partGroupId) = 0;
};

}  // namespace kavrel::ARPlace
