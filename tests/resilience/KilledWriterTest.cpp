/*
 * Kills a process in the middle of writing a file and checks from the surviving process that the
 * old data is whole and that writing still works afterwards. The two share nothing but a folder on
 * disk, whose path goes from parent to child in an environment variable. In the death statements
 * the limit is set last before the fatal write, as it would stop earlier long writes as well.
 */
#include <csignal>
#include <optional>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "catalogue/items/ItemMessages.h"
#include "catalogue/providers/LocalDirectoryBrowserProviders.h"
#include "core/cache/TemporaryStorageCache.h"
#include "core/events/EventHub.h"
#include "support/Await.h"
#include "support/TempPaths.h"

namespace kavrel::test {
namespace {

using testing::KilledBySignal;

/// From now on this process gets SIGKILL at the very moment that it has written `bytes` of a longer file.
void DieAfterWriting(rlim_t bytes) {
    // The kernel raises SIGXFSZ when a write would start at the limit. SIGKILL cannot be caught,
    // so no destructor or clean-up code gets to run.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// Each writer is a process of its own, which starts the test anew and runs only the statement that it dies in.
class KilledWriter : public testing::Test {
protected:
    // The child runs this constructor again. It finds the variable already set and uses the
    // parent's folder, without owning one itself.
    KilledWriter() {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        if (!qEnvironmentVariableIsSet(Folder)) qputenv(Folder, _owned.emplace().PersistentData.toUtf8());
        paths = {qEnvironmentVariable(Folder), qEnvironmentVariable(Folder)};
    }

    // Without this the next test in the same process would take over a folder that is gone.
    ~KilledWriter() override { qunsetenv(Folder); }

    /// Returns when the list has been written.
    void AddFavourite(const QString& id) {
        // A new provider each time has to read the list from disk, so nothing kept in memory can
        // hide a loss.
        const FavouriteTilesDirectoryBrowserProvider favourites(_hub, paths);
        _hub.Publish(AddItemToFavouritesEvent(this, std::make_shared<TileInfo>("", TileMetadata{{.Id = id}}, "")));
    }

    QStringList Favourites() {
        QStringList ids;
        FavouriteTilesDirectoryBrowserProvider favourites(_hub, paths);
        for (const ItemPtr& item : Await(favourites.GetItems())) ids << item->Metadata().Id;
        return ids;
    }

    AppPaths paths;

private:
    static constexpr auto Folder = "KAVREL_KILLED_WRITER_FOLDER";

    std::optional<TempPaths> _owned;
    EventProxy _proxy;
    EventHub _hub{_proxy};
};

TEST_F(KilledWriter, LosesNoList) {
    // Only the child runs this statement. Two lists are written whole, and the third, longer than
    // 500 bytes, is cut off.
    EXPECT_EXIT((AddFavourite("first"), AddFavourite("second"), DieAfterWriting(500), AddFavourite("too late")),
                KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Favourites(), QStringList({"second", "first"}));

    // Whatever the killed write left behind must not stand in the way of the next one.
    AddFavourite("third");
    EXPECT_EQ(Favourites(), QStringList({"third", "second", "first"}));
}

TEST_F(KilledWriter, LeavesNoHalfEntryInTheCache) {
    TemporaryStorageCache cache(paths);
    const QByteArray download(100'000, 'x');
    EXPECT_EXIT((DieAfterWriting(50'000), Await(cache.StoreAsync("root", "new", download))), KilledBySignal(SIGKILL),
                "");
    // The short old value is stored before the limit is set, so the kill hits only its
    // replacement, halfway through 100,000 bytes.
    EXPECT_EXIT(
        (cache.Store("root", "replaced", "old"), DieAfterWriting(50'000), cache.Store("root", "replaced", download)),
        KilledBySignal(SIGKILL), "");
    // An interrupted new entry must not exist at all, and an interrupted replacement must leave
    // the old value.
    EXPECT_FALSE(cache.IsCached("root", "new"));
    EXPECT_EQ(cache.Load("root", "replaced", ReplyKind::Small), "old");

    Await(cache.StoreAsync("root", "new", download));
    EXPECT_EQ(Await(cache.LoadAsync("root", "new", ReplyKind::Small)), download);
}

}  // namespace
}  // namespace kavrel::test
