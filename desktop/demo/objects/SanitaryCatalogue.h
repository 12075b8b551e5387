#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>

namespace kavrel::demo {

/// The sanitary objects of the vendors "Lumera" and "Ostrane", as the bodies that the catalogue service sends.
///
/// A vendor's name is also its manufacturer id. Every call answers nothing for a vendor, id or name that does not
/// exist. Content is made on first request and kept; any thread may call.
class SanitaryCatalogue {
public:
    SanitaryCatalogue();
    ~SanitaryCatalogue();

    /// A `SaniObjectsCollection` whose texts have `language` ("English" or "German") first.
    std::optional<QByteArray> List(const QString& vendor, const QString& language) const;
    /// A `webprotocol.SaniItem`.
    std::optional<QByteArray> Item(const QString& vendor, const QString& itemId) const;
    /// A `GeometryGroup`.
    std::optional<QByteArray> Geometry(const QString& vendor, const QString& partGroupId) const;
    /// A `ProtocolMaterial`.
    std::optional<QByteArray> Material(const QString& vendor, const QString& materialId) const;
    /// The PNG that a material record names, scrambled with `key`.
    std::optional<QByteArray> Texture(const QString& name, const std::array<std::int32_t, 10>& key) const;
    /// A square PNG; `side` is kept between 16 and 1024 pixels.
    std::optional<QByteArray> Preview(const QString& vendor, const QString& itemId, int side) const;

private:
    struct Content;
    std::unique_ptr<Content> _content;
};

}  // namespace kavrel::demo
