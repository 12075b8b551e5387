#pragma once

#include <QString>

#include <ProtocolMaterial.pb.h>
#include <SaniProtocol.pb.h>

#include "demo/objects/Products.h"

/// Products in the web protocol's terms: millimetres, Z up, and every coordinate between zero and the dimensions.
namespace kavrel::demo::SanitaryRecords {

/// A part group's id is its product's id times this, plus the number of its piece.
constexpr int PartsPerProduct = 100;

webprotocol::SaniItem Item(const Product& product, const QString& firstLanguage);
/// One for each part group of the item.
std::vector<webprotocol::GeometryGroup> Geometry(const Product& product);
ProtocolMaterial Material(const Finish& finish);

}  // namespace kavrel::demo::SanitaryRecords
