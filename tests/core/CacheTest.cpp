/*
 * Checks the disk cache and the fetching built on it. Entries are stored, loaded and damaged in a
 * temporary folder, and a fake HTTP client supplies replies and records requests, so a test can
 * tell whether a value came from the disk or from the network. The fetching tests follow one path:
 * a usable entry is returned, an unusable one is replaced by a new reply, and a reply is kept only
 * if it could be decoded.
 */
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include "core/cache/CacheExtensions.h"
#include "core/cache/NullCache.h"
#include "core/cache/TemporaryStorageCache.h"
#include "core/net/FetchCached.h"
#include "platform/Files.h"
#include "platform/Images.h"
#include "support/Await.h"
#include "support/FakeHttpClient.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/TempPaths.h"

namespace kavrel {
namespace {

using test::Await;

/// Gives one chunk, then fails.
struct BrokenStream final : QBuffer {
    qint64 readData(char* data, qint64 size) override { return pos() == 0 ? QBuffer::readData(data, size) : -1; }
};

// In upper case, because the names of the cache's folders and files are upper-case digests.
QString Md5(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

// `Paths` has to be declared before `Cache`, which is built from it.
struct CacheTest : testing::Test {
    int FetchNumber(ICache& cache) {
        return Await(FetchCached(Http, cache, "Numbers", {.Url = Url}, [](const QByteArray& bytes) {
            // QByteArray::toInt gives 0 for text that is no number, so 0 serves as the sign of an
            // unusable reply. A real "0" would be refused as well.
            if (bytes.toInt() == 0) throw FormatError("No number.");
            return bytes.toInt();
        }));
    }

    const QString Url = "http://host/number";
    test::TempPaths Paths;
    TemporaryStorageCache Cache{Paths};
    test::FakeHttpClient Http;
};

TEST_F(CacheTest, KeepsEachEntryInAFileNamedByDigests) {
    Cache.Store("a", "abc", "Grün");
    const QString folder = Paths.TemporaryCache + "/cache/0CC175B9C0F1B6A831C399E269772661";
    EXPECT_EQ(Files::Read(folder + "/900150983CD24FB0D6963F7D28E17F72.dat"), "Gr\xC3\xBCn");
    // Hidden files are counted too, so a leftover from writing would show up.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // A second cache over the same paths finds the entry, so nothing depends on the first object's
    // memory.
    EXPECT_EQ(TemporaryStorageCache(Paths).Load("a", "abc", ReplyKind::Small), "Grün");

    EXPECT_FALSE(Cache.IsCached("b", "abc"));
    EXPECT_THROW(Cache.Load("b", "abc", ReplyKind::Small), InvalidOperationError);
    EXPECT_THROW(Cache.LoadAsync("b", "abc", ReplyKind::Small), InvalidOperationError);

    // Empty content is still an entry: loading it gives an empty text, where a missing entry
    // throws.
    Await(Cache.StoreAsync("a", "abc", QByteArray()));
    EXPECT_EQ(Await(Cache.LoadAsync("a", "abc", ReplyKind::Small)), "");
}

TEST_F(CacheTest, StoresTheRestOfAStreamOrNothing) {
    QBuffer stream;
    stream.setData("skip" + QByteArray(40000, 'x'));
    stream.open(QIODevice::ReadOnly);
    // Storing begins at the stream's current position, so the four bytes of "skip" are left out.
    stream.seek(4);
    Await(Cache.StoreAsync("root", "name", stream));
    EXPECT_EQ(Cache.Load("root", "name", ReplyKind::Small), QString(40000, 'x'));

    const test::LogCapture log;
    BrokenStream broken;
    broken.setData(stream.data());
    broken.open(QIODevice::ReadOnly);
    Await(Cache.StoreAsync("root", "name", broken));
    // The good entry stored above under the same name is gone as well: a failed store leaves
    // neither the old content nor a part of the new.
    EXPECT_FALSE(Cache.IsCached("root", "name"));
    EXPECT_EQ(log.Lines().size(), 1);
}

TEST_F(CacheTest, AStoreThatFailsIsOnlyLogged) {
    const test::LogCapture log;
    // A plain file takes the place of the cache folder, so no entry can be written. Both ways to
    // store have to return normally and log one line each.
    Files::Write(Paths.TemporaryCache + "/cache", "a file where the folder belongs");
    Cache.Store("root", "text", "text");
    Await(Cache.StoreAsync("root", "bytes", QByteArray("bytes")));
    EXPECT_EQ(log.Lines().filter("Cannot write").size(), 2);
}

TEST_F(CacheTest, ATextureHasTheImagesSizeOrFailsToLoad) {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer png;
    image.save(&png, "png");
    Await(Cache.StoreAsync("root", "good", png.data()));
    EXPECT_EQ(Await(CacheExtensions::LoadTexture(Cache, "root", "good"))->Width(), 4);

    Cache.Store("root", "bad", "<html>");
    EXPECT_THROW(Await(CacheExtensions::LoadTexture(Cache, "root", "bad")), FormatError);
}

TEST_F(CacheTest, FetchesUntilAReplyIsUsableAndThenNoMore) {
    // No reply is set for the address yet, so the request itself fails.
    EXPECT_THROW(FetchNumber(Cache), NetworkException);
    Http.Reply(Url, "<html>Please log in</html>");
    EXPECT_THROW(FetchNumber(Cache), FormatError);
    EXPECT_FALSE(Cache.IsCached("Numbers", Url));

    Http.Reply(Url, "7");
    EXPECT_EQ(FetchNumber(Cache), 7);
    Http.Reply(Url, "8");
    // The server now says 8, but the entry answers first. NullCache keeps nothing and therefore
    // gets the 8.
    EXPECT_EQ(FetchNumber(Cache), 7);

    NullCache none;
    EXPECT_EQ(FetchNumber(none), 8);

    // "spoilt" decodes to 0 and is refused, which leads to a new request. The reply then has to
    // replace the entry on the disk.
    Cache.Store("Numbers", Url, "spoilt");
    EXPECT_EQ(FetchNumber(Cache), 8);
    EXPECT_EQ(Cache.Load("Numbers", Url, ReplyKind::Small), "8");
}

TEST_F(CacheTest, AnEntryPastItsMostIsDroppedUnreadAndFetchedAgain) {
    const auto png = [](Qt::GlobalColor colour) {
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(colour);
        QBuffer bytes;
        image.save(&bytes, "png");
        return bytes.data();
    };
    // The kind sets the size limit, so it has to match the one used for the resize below.
    const HttpRequest request{.Url = Url, .Kind = ReplyKind::Picture};
    Await(Cache.StoreAsync("Pictures", Url, png(Qt::red)));
    const QString entry = Paths.TemporaryCache + "/cache/" + Md5("Pictures") + "/" + Md5(Url) + ".dat";
    // Padded as a damaged disk leaves it, the picture would still decode: only its size gives it away.
    ASSERT_TRUE(QFile::resize(entry, MostReplyBytes(ReplyKind::Picture) + 1));
    const test::LogCapture log;
    // The stored picture is red and the reply blue, so the colour tells which one was decoded.
    Http.Reply(Url, png(Qt::blue));

    EXPECT_EQ(Await(FetchCached(Http, Cache, "Pictures", request, Images::DecodeAsync)).pixelColor(0, 0),
              QColor(Qt::blue));
    EXPECT_EQ(Http.Requests.size(), 1);
    EXPECT_EQ(Files::Read(entry), png(Qt::blue));
    EXPECT_TRUE(log.Contains("A cached entry is dropped"));
}

TEST_F(CacheTest, ACancelledReadIsNotTakenForASpoiltEntry) {
    Cache.Store("Numbers", Url, "7");
    // Throws from a worker, as a decoder cancelled halfway would. The entry itself is good, so the
    // cancellation has to reach the caller without a request being sent.
    const auto cancelled = [](QByteArray) -> Task<int> {
        co_return co_await RunOnWorker([]() -> int { throw OperationCancelled(); });
    };
    EXPECT_THROW(Await(FetchCached(Http, Cache, "Numbers", {.Url = Url}, cancelled)), OperationCancelled);
    EXPECT_TRUE(Http.Requests.empty());
}

}  // namespace
}  // namespace kavrel
