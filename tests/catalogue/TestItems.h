#pragma once

#include <memory>
#include <optional>

#include <QLocale>
#include <QStringList>

#include "catalogue/filter/ItemDirectoryBrowserTabConfiguration.h"
#include "catalogue/items/MetadataClass.h"
#include "support/Matchers.h"

namespace kavrel::test {

/// A tile whose id is its name, with the link "link:NAME" and the preview "http://previews/NAME".
inline std::shared_ptr<const TileInfo> Tile(const QString& name, std::optional<QString> color = std::nullopt,
                                            glm::vec3 size = {600, 300, 8}) {
    TileMetadata metadata{{.Id = name, .Name = name}, size, std::move(color)};
    metadata.BrandName = "Acme";
    return std::make_shared<TileInfo>("link:" + name, metadata, "http://previews/" + name);
}

/// A sanitary object named "BRAND/ID".
inline std::shared_ptr<const GeometryInfo> Object(const QString& brand, const QString& id) {
    return std::make_shared<GeometryInfo>("", GeometryMetadata{{.Id = id, .Name = brand + '/' + id}, brand.toUtf8()},
                                          "");
}

inline QStringList Names(const ItemList& items) {
    QStringList names;
    for (const ItemPtr& item : items) names.append(item->Metadata().Name);
    return names;
}

/// A tab with one filter, titled like its field, for each of `members`.
template <class Metadata = TileMetadata>
TabConfiguration TabFilteredBy(const QStringList& members) {
    TabConfiguration tab;
    for (const QString& member : members) tab.Filters.push_back({MetadataClass<Metadata>::FullName, member, member});
    return tab;
}

/// Makes `name` the current locale while it lives.
class CurrentLocale {
public:
    explicit CurrentLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~CurrentLocale() { QLocale::setDefault(_previous); }

private:
    QLocale _previous;
};

}  // namespace kavrel::test
