#pragma once

#include <string>

#include <ProtocolMaterial.pb.h>
#include <SaniProtocol.pb.h>

#include "engine/SceneMath.h"

/// Small protocol records, in millimetres with Z up.
namespace kavrel::ARPlace::Records {

inline void Set(ProtocolFloat3& field, Vec3 value) {
    field.set_x(value.x);
    field.set_y(value.y);
    field.set_z(value.z);
}

/// Of the manufacturer "Acme": 400 wide, 500 deep and 600 high, without parts.
inline webprotocol::SaniItem Item(const std::string& name,
                                  webprotocol::SaniMetadata::MountingType mounting = webprotocol::SaniMetadata::Floor) {
    webprotocol::SaniItem item;
    webprotocol::SaniObjectData& data = *item.mutable_objectdata();
    Set(*data.mutable_dimensions(), {400, 500, 600});
    data.set_mountingheight(850);
    data.set_mountingpivotlocation(0.5F);
    data.mutable_metadata()->set_brandid("Acme");
    data.mutable_metadata()->set_mountingtype(mounting);
    auto& text = *data.mutable_metadata()->mutable_name()->add_strings();
    text.set_key("English");
    text.set_value(name);
    return item;
}

/// Red, opaque, and without preset or textures.
inline ProtocolMaterial Paint() {
    ProtocolMaterial material;
    material.mutable_diffusecolor()->set_x(255);
    material.mutable_diffusecolor()->set_w(255);
    material.set_glossiness(0.55F);
    material.set_reflectivity(0.25F);
    return material;
}

}  // namespace kavrel::ARPlace::Records
