/*
 * Keeps the favourites and recent lists in memory, each backed by a file. The constructor starts a
 * read whose result waits in `_read` until `GetItems` or `EnsureRead` moves it into `_collection`.
 * Hub messages that change a list first make sure that it was read, then change it and save it
 * whole. Changing it before the read was taken over would lose the change, as the stored list then
 * replaces `_collection`.
 */
#include "catalogue/providers/LocalDirectoryBrowserProviders.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include <QCoroFuture>

#include "catalogue/items/ItemMessages.h"
#include "platform/Errors.h"

namespace kavrel {
namespace {

// Part of the file's name, as in "favourites.TileInfo.json". Changing one of these names would
// leave the lists already stored under it unread.
template <class T>
constexpr const char* ClassName = nullptr;
template <>
constexpr const char* ClassName<TileInfo> = "TileInfo";
template <>
constexpr const char* ClassName<GeometryInfo> = "GeometryInfo";
template <>
constexpr const char* ClassName<ARProjectInfo> = "ARProjectInfo";

// The predicate refers to `item` and must not outlive it.
template <class T>
auto EqualTo(const T& item) {
    return [&item](const std::shared_ptr<const T>& entry) { return entry->Equals(item); };
}

}  // namespace

template <class T>
AbstractLocalDirectoryBrowserProvider<T>::AbstractLocalDirectoryBrowserProvider(const AppPaths& paths,
                                                                                const QString& kind, qint64 most)
    : _file(paths.PersistentData + '/' + kind + '.' + ClassName<T> + ".json", most) {
    // The worker gets a share of the result's holder and not `this`, because the provider may be
    // destroyed while the file is still being read.
    _reading = _file.Read([read = _read](const QByteArray& text) {
        *read = ItemCollection<T>::Parse(text);
        // No value means another version, which makes the reader move the file aside. If `Parse`
        // throws, the holder stays empty too.
        return read->has_value();
    });
}

template <class T>
Task<ItemList> AbstractLocalDirectoryBrowserProvider<T>::GetItems() {
    if (_read) {
        // The provider may go away during the wait, so this is checked before any member is
        // touched again. The future is awaited through a copy, as `_reading` would go with the
        // provider.
        const WeakRef self(this);
        co_await QFuture<void>(_reading);
        if (!self) throw OperationCancelled();
        TakeRead();
    }
    co_return ItemList(_collection.Items.begin(), _collection.Items.end());
}

template <class T>
void AbstractLocalDirectoryBrowserProvider<T>::EnsureRead() {
    if (!_read) return;
    // Blocks the calling thread, unlike the wait in `GetItems`, so that a message handler can go
    // on with the list at once.
    _reading.waitForFinished();
    TakeRead();
}

template <class T>
void AbstractLocalDirectoryBrowserProvider<T>::TakeRead() {
    // A message may take the list over while `GetItems` is still waiting. `GetItems` then gets
    // here second and must leave the list, perhaps changed since, as it is.
    if (!_read) return;
    // After a missing, damaged or other-version file there is no value, and the list starts empty.
    if (*_read) _collection = std::move(**_read);
    _read.reset();
}

template <class T>
Task<ShareContent> AbstractLocalDirectoryBrowserProvider<T>::GetShareObject(ItemPtr item, Progress progress) {
    // For a type without links `GetItemUrl` throws here, so the task fails before any progress is
    // reported.
    ShareContent content{.Subject = item->Metadata().Name, .Url = GetItemUrl(*item)};
    progress(1);
    co_return content;
}

template <class T>
QString AbstractLocalDirectoryBrowserProvider<T>::GetItemUrl(const ItemInfoBase& item) const {
    if (!std::is_same_v<T, TileInfo>) throw NotImplementedError("Only tiles can be shared from a local list.");
    return item.ItemQrCodeSource();
}

template <class T>
bool AbstractLocalDirectoryBrowserProvider<T>::Contains(const T& item) const {
    return std::ranges::any_of(_collection.Items, EqualTo(item));
}

template <class T>
bool AbstractLocalDirectoryBrowserProvider<T>::Remove(const T& item) {
    const auto found = std::ranges::find_if(_collection.Items, EqualTo(item));
    if (found == _collection.Items.end()) return false;
    _collection.Items.erase(found);
    return true;
}

template <class T>
void AbstractLocalDirectoryBrowserProvider<T>::Prepend(std::shared_ptr<const T> item) {
    _collection.Items.insert(_collection.Items.begin(), std::move(item));
}

template <class T>
void AbstractLocalDirectoryBrowserProvider<T>::KeepFirst(int count) {
    // The list is newest first, so the oldest entries are cut. The signed size makes a negative
    // count compare properly, and it then empties the list like 0.
    if (std::ssize(_collection.Items) > count) _collection.Items.resize(std::max(count, 0));
}

template <class T>
void AbstractLocalDirectoryBrowserProvider<T>::Save() {
    // The copy shares the items, which are const, but has its own vector, so the list can change
    // while the worker serializes.
    _file.Write([copy = _collection] { return copy.Serialize(); });
}

template <class T>
GenericFavouritesDirectoryBrowserProvider<T>::GenericFavouritesDirectoryBrowserProvider(IEventHub& hub,
                                                                                        const AppPaths& paths)
    : AbstractLocalDirectoryBrowserProvider<T>(paths, "favourites", MostFavouritesBytes) {
    _subscriptions.Add<AddItemToFavouritesEvent>(hub, [this](const AddItemToFavouritesEvent& message) {
        // An item of another type casts to null and is ignored here.
        if (const auto item = std::dynamic_pointer_cast<const T>(message.Content)) Toggle(item);
    });
    _subscriptions.Add<RequestItemFavouritesStatusEvent>(hub, [this](const RequestItemFavouritesStatusEvent& message) {
        if (const auto* item = dynamic_cast<const T*>(message.Content1.get())) {
            this->EnsureRead();
            // The answer goes through the message's callback, which is not called for an item of
            // another type.
            message.Content2(this->Contains(*item));
        }
    });
}

template <class T>
void GenericFavouritesDirectoryBrowserProvider<T>::Toggle(const std::shared_ptr<const T>& item) {
    this->EnsureRead();
    // What `Remove` found decides the direction: toggling A turns [B, A] into [B], and toggling it
    // again gives [A, B].
    if (!this->Remove(*item)) this->Prepend(item);
    this->Save();
}

template <class T>
GenericRecentDirectoryBrowserProvider<T>::GenericRecentDirectoryBrowserProvider(IEventHub& hub, const AppPaths& paths,
                                                                                const RecentProviderSettings& settings)
    : AbstractLocalDirectoryBrowserProvider<T>(paths, "recent", MostRecentBytes), _settings(settings) {
    _subscriptions.Add<AddItemToRecentEvent<T>>(hub, [this](const AddItemToRecentEvent<T>& message) {
        if (message.Content) Record(message.Content);
    });
}

template <class T>
void GenericRecentDirectoryBrowserProvider<T>::Record(const std::shared_ptr<const T>& item) {
    this->EnsureRead();
    // Removing first moves a repeated item to the front instead of listing it twice. With a
    // maximum of 3, recording B in [C, B, A] gives [B, C, A], and recording D then gives [D, B,
    // C].
    this->Remove(*item);
    this->Prepend(item);
    // Trimming comes after the insertion, or the list would be saved with one entry too many.
    this->KeepFirst(_settings.MaxNumberOfRecentItems);
    this->Save();
}

// The member bodies are only in this source file, so another item type needs its own
// instantiations here, and a `ClassName` above.
template class AbstractLocalDirectoryBrowserProvider<TileInfo>;
template class AbstractLocalDirectoryBrowserProvider<GeometryInfo>;
template class AbstractLocalDirectoryBrowserProvider<ARProjectInfo>;
template class GenericFavouritesDirectoryBrowserProvider<TileInfo>;
template class GenericFavouritesDirectoryBrowserProvider<GeometryInfo>;
template class GenericFavouritesDirectoryBrowserProvider<ARProjectInfo>;
template class GenericRecentDirectoryBrowserProvider<TileInfo>;
template class GenericRecentDirectoryBrowserProvider<GeometryInfo>;
template class GenericRecentDirectoryBrowserProvider<ARProjectInfo>;

}  // namespace kavrel
