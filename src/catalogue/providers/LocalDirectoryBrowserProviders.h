#pragma once

#include <memory>

#include <QString>

#include "catalogue/items/ARProjectInfo.h"
#include "catalogue/items/GeometryInfo.h"
#include "catalogue/items/TileInfo.h"
#include "catalogue/providers/IItemDirectoryBrowserProvider.h"
#include "catalogue/providers/ItemCollection.h"
#include "catalogue/providers/ItemListFile.h"
#include "catalogue/providers/RecentProviderSettings.h"
#include "core/events/Subscriptions.h"
#include "platform/AppPaths.h"

namespace kavrel {

/// A list of `T` that is kept on the device. It is read when it is made, and changes only through hub messages.
/// Only tiles can be shared from such a list, by the link they were stored with.
template <class T>
class AbstractLocalDirectoryBrowserProvider : public IItemDirectoryBrowserProvider {
public:
    bool UseItemCache() const final { return false; }
    Task<ItemList> GetItems() final;
    Task<ShareContent> GetShareObject(ItemPtr item, Progress progress) final;
    QString GetItemUrl(const ItemInfoBase& item) const final;

protected:
    /// The file is `kind`.<name of T>.json.
    AbstractLocalDirectoryBrowserProvider(const AppPaths& paths, const QString& kind);

    bool Contains(const T& item) const;
    /// Removes the first item that equals `item`; false when there is none.
    bool Remove(const T& item);
    void Prepend(std::shared_ptr<const T> item);
    void KeepFirst(int count);
    void Save();

private:
    ItemCollection<T> _collection;
    ItemListFile _file;
};

/// Answers `AddItemToFavouritesEvent` and `RequestItemFavouritesStatusEvent` for items of its own type.
template <class T>
class GenericFavouritesDirectoryBrowserProvider final : public AbstractLocalDirectoryBrowserProvider<T> {
public:
    GenericFavouritesDirectoryBrowserProvider(IEventHub& hub, const AppPaths& paths);

private:
    void Toggle(const std::shared_ptr<const T>& item);

    Subscriptions _subscriptions;
};

/// Keeps the items of the latest `AddItemToRecentEvent<T>`s, newest first.
template <class T>
class GenericRecentDirectoryBrowserProvider final : public AbstractLocalDirectoryBrowserProvider<T> {
public:
    GenericRecentDirectoryBrowserProvider(IEventHub& hub, const AppPaths& paths,
                                          const RecentProviderSettings& settings);

private:
    void Record(const std::shared_ptr<const T>& item);

    const RecentProviderSettings& _settings;
    Subscriptions _subscriptions;
};

using FavouriteTilesDirectoryBrowserProvider = GenericFavouritesDirectoryBrowserProvider<TileInfo>;
using FavouriteARPlaceDirectoryBrowserProvider = GenericFavouritesDirectoryBrowserProvider<GeometryInfo>;
using FavouriteARPlanDirectoryBrowserProvider = GenericFavouritesDirectoryBrowserProvider<ARProjectInfo>;
using RecentTilesDirectoryBrowserProvider = GenericRecentDirectoryBrowserProvider<TileInfo>;
using RecentARPlaceDirectoryBrowserProvider = GenericRecentDirectoryBrowserProvider<GeometryInfo>;
using RecentARPlanDirectoryBrowserProvider = GenericRecentDirectoryBrowserProvider<ARProjectInfo>;

}  // namespace kavrel
