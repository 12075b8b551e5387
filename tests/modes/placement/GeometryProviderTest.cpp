/*
 * Checks how the provider asks the catalogue service, what it accepts as an answer and what it
 * leaves in the cache. Replies are planted in the fake client or straight in the cache, and the
 * number of requests then tells which of the two an answer came from.
 */
#include <gmock/gmock.h>

#include "Backend.h"
#include "Records.h"
#include "core/net/NetworkException.h"
#include "platform/Images.h"
#include "protocol/MiscExtensions.h"
#include "support/Await.h"
#include "support/Matchers.h"
#include "support/WireBytes.h"

namespace kavrel::ARPlace {
namespace {

using test::Await;

struct GeometryProvider : testing::Test, Backend {};

TEST_F(GeometryProvider, AsksWithUnescapedBase64AndNamesTheRequestThatFailed) {
    General.WebRequestTimeout = 7;
    EXPECT_THAT([&] { Await(Provider->GetGeometryGroup("???", "12")); },
                testing::ThrowsMessage<NetworkException>(
                    testing::StrEq("Error loading geometry from http://shop/geometry/roomobjects/Pz8//MTI=")));
    EXPECT_EQ(Http.Requests.at(0).Timeout, Seconds(7));
    EXPECT_FALSE(Cache.IsCached("SaniGeometry", Http.Requests.at(0).Url));
}

TEST_F(GeometryProvider, CachesOnlyARecordThatParsesAndReplacesOneThatDoesNot) {
    const QString url = Url("item", 1);
    Http.Reply(url, "<html>Please log in</html>");
    EXPECT_THROW(Await(Provider->GetItem("Acme", "1")), FormatError);
    EXPECT_FALSE(Cache.IsCached("SaniItem", url));

    // A broken entry is planted in the cache; the provider must reject it, ask again and store the
    // good record over it.
    Cache.Store("SaniItem", url, "<html>Please log in</html>");
    Serve("item", 1, Records::Item("Basin"));
    EXPECT_TRUE(Await(Provider->GetItem("Acme", "1")).has_objectdata());

    // With the service failing, the next answer can only come from the cache, and the count stays
    // at two.
    Http.Fail(url);
    EXPECT_TRUE(Await(Provider->GetItem("Acme", "1")).has_objectdata());
    EXPECT_EQ(Http.Requests.size(), 2);
}

TEST_F(GeometryProvider, ARecordWithATextThatIsNotUtf8IsKeptAndReadWithoutItsBadBytes) {
    using namespace test::Wire;
    // The name is read; the global id and the preview's placeholder are not.
    const QByteArray metadata = Field("0A", "Acme") + Field("22", "\xC0") + Field("2A", Entry("English", "Basin\xFF"));
    Http.Reply(Url("item", 1), Field("0A", Field("0A", metadata)) + Field("2A", "\xFE"));

    const webprotocol::SaniItem item = Await(Provider->GetItem("Acme", "1"));
    // The record has no German name, so the English one is used, with its bad byte turned into the
    // replacement character.
    EXPECT_EQ(MiscExtensions::ConvertToString(item.objectdata().metadata().name(), "German"),
              "Basin" + QString(QChar::ReplacementCharacter));
    EXPECT_TRUE(Cache.IsCached("SaniItem", Url("item", 1)));
}

TEST_F(GeometryProvider, CachesATextureUnscrambledOnceItDecodes) {
    ServeTexture("oak.png", Qt::blue);
    // Without unscrambling, the bytes are no picture, so the load fails and nothing may be kept.
    EXPECT_THROW(Await(Provider->GetTexture("oak.png", false)), FormatError);
    EXPECT_FALSE(Cache.IsCached("SaniTexture", TextureUrl("oak.png")));

    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Await(Provider->GetTexture("oak.png", true))->Image().pixelColor(0, 0), Qt::blue);
    }
    // One request was the failed attempt and one the first good load; the second round was served
    // from the cache.
    EXPECT_EQ(Http.Requests.size(), 2);
    // The cached bytes decode without the key, which shows that they were stored unscrambled.
    EXPECT_NO_THROW(Images::Decode(Await(Cache.LoadAsync("SaniTexture", TextureUrl("oak.png"), ReplyKind::Texture))));
}

}  // namespace
}  // namespace kavrel::ARPlace
