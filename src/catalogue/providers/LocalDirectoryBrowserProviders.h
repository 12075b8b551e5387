#pragma once

#include <memory>
#include <optional>

#include <QFuture>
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
#include "platform/WeakRef.h"

namespace kavrel {

/// The most bytes that a favourites list's file is read to. A user marks items one by one, each once, so a list holds
/// no more than the catalogue that they came from: 128 MiB is room for 100,000 entries of 1.3 KB, twice a real one.
constexpr qint64 MostFavouritesBytes = qint64(128) << 20;
/// The most for a recent list's file. One keeps `MaxNumberOfRecentItems` entries (20, some 15 KB): 4 MiB is room for
/// two hundred times as many.
constexpr qint64 MostRecentBytes = qint64(4) << 20;

/// A list of `T` that is kept on the device. It is read on a worker as it is made, and changes only through hub
/// messages. Only tiles can be shared from such a list, by the link they were stored with.
///
/// `GetItems` waits for the reading. A message that needs the list before it is read waits for it there and then,
/// which only a message that comes in a list's first moments can meet.
template <class T>
class AbstractLocalDirectoryBrowserProvider : public IItemDirectoryBrowserProvider, public Referable {
public:
    bool UseItemCache() const final { return false; }
    Task<ItemList> GetItems() final;
    Task<ShareContent> GetShareObject(ItemPtr item, Progress progress) final;
    QString GetItemUrl(const ItemInfoBase& item) const final;

protected:
    /// The file is `kind`.<name of T>.json, and it is read to `most` bytes.
    AbstractLocalDirectoryBrowserProvider(const AppPaths& paths, const QString& kind, qint64 most);

    /// Waits, if need be, until the file has been read.
    void EnsureRead();
    bool Contains(const T& item) const;
    /// Removes the first item that equals `item`; false when there is none.
    bool Remove(const T& item);
    void Prepend(std::shared_ptr<const T> item);
    void KeepFirst(int count);
    void Save();

private:
    /// Takes over what the worker has read, once.
    void TakeRead();

    ItemCollection<T> _collection;
    ItemListFile _file;
    /// Filled on the worker; none once taken over.
    std::shared_ptr<std::optional<ItemCollection<T>>> _read = std::make_shared<std::optional<ItemCollection<T>>>();
    QFuture<void> _reading;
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
