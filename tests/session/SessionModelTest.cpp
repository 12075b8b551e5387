/*
 * Fixes how session documents are read and written, and when the items and objects in them are
 * equal. Documents go in as JSON text, mostly through a strict serializer with default options,
 * and the results are compared with model values or with the expected error. The later tests build
 * model values directly and need no document.
 */
#include <gmock/gmock.h>

#include "session/model/ExtendedPresentation.h"
#include "session/model/SessionSerializer.h"
#include "support/Matchers.h"

namespace kavrel::session {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

Session Read(const QByteArray& document) {
    return SessionSerializer().Read(document);
}

// `BasketOf("3")` gives `{"Basket": {"Items": [3]}}`. Several items go in as one text, with their
// commas.
QByteArray BasketOf(const QByteArray& items) {
    return R"({"Basket": {"Items": [)" + items + "]}}";
}

TEST(SessionSerializer, ReadsAndWritesAWholeDocument) {
    // Odd on purpose: a null item, a null name, the grout ahead of the tile, and `groutSize` given
    // twice.
    const char* document = R"({
        "ProductId": "Orlune", "Features": 3,
        "Basket": {"Items": [null,
            {"VendorId": "v", "ItemId": "s", "Name": "Basin", "SeriesId": "1", "Description": "d",
             "OrderNumber": "o", "VariationId": "2", "DatabaseType": "db", "$type": "SaniItem"},
            {"VendorId": "v", "ItemId": "c", "Name": null, "$type": "TileCollectionItem"}]},
        "Presentation": {"ProjectId": "p", "Objects": [{"Id": "floor", "Type": 1,
            "Items": [
                {"VendorId": "v", "ItemId": "g", "Name": "n", "SeriesId": null, "Description": null, "$type": "GroutItem"},
                {"VendorId": "v", "ItemId": "t", "Name": "n", "SeriesId": null, "Description": null, "$type": "TileItem"}],
            "DirectoryBindings": [{"VendorId": "v", "ObjectIds": ["a", null], "BindingType": 1}],
            "CustomProperties": [{"Name": "groutSize", "Value": 2.5}, {"Name": "groutSize", "Value": 9}]}]},
        "Activity": {"ActivePresentationObject": null, "LatestBasketItem": null,
            "LatestActiveItem": {"VendorId": "v", "ItemId": "c", "Name": "n", "$type": "SaniCollectionItem"}},
        "SessionProperties": [{"Name": "free", "Value": {"a": [1, true]}}]})";
    const Session session = Read(document);

    EXPECT_TRUE(session.HasFeature(SessionFeatures::Presentation));
    EXPECT_FALSE(SessionExtensions::IsEmpty(session));
    // A null in the basket keeps its place as an empty item, so the basin after it is still at
    // index 1.
    EXPECT_EQ(session.Basket.value().Items.at(0), Item());
    EXPECT_EQ(std::get<SaniItem>(session.Basket.value().Items.at(1)).OrderNumber, "o");
    const TilePresentationObject floor(session.Presentation.value().Objects.at(0));
    // The view finds tile and grout by their type, not by their position.
    EXPECT_EQ(floor.Tile.value().ItemId, "t");
    EXPECT_EQ(floor.Grout.value().ItemId, "g");
    // The first of two properties with the same name counts, 2.5 and not 9. The angle is not in
    // the document and comes out as 0.
    EXPECT_EQ(floor.GroutSize, 2.5F);
    EXPECT_EQ(floor.TilingAngle, 0);

    // Parsing and dumping the literal removes its layout, so just the content is compared. The
    // nulls, the free property and even the second `groutSize` must survive the round trip.
    EXPECT_EQ(SessionSerializer::Write(session).toStdString(), Json::parse(document).dump());
}

TEST(SessionSerializer, WhatIsMissingKeepsItsDefault) {
    // Names are matched with their case, so `productId` is as unknown as `Unknown`, and both are
    // passed over.
    EXPECT_EQ(Read(R"({"productId": "wrong case", "Unknown": 1})"), Session());
    EXPECT_TRUE(SessionExtensions::IsEmpty(Read(R"({"ProductId": " ", "SessionProperties": [{}]})")));
    // 12 is binary 1100 and the 3 of the whole document is 0011, so the feature's bit is one of
    // the lowest two.
    EXPECT_FALSE(Read(R"({"Features": 12})").HasFeature(SessionFeatures::Presentation));
    // Two entries go in and one default object comes out, whereas a basket keeps its nulls.
    EXPECT_THAT(Read(R"({"Presentation": {"Objects": [null, {"Items": null}]}})").Presentation.value().Objects,
                ElementsAre(PresentationObject()));
}

TEST(SessionSerializer, AnItemOfNoKnownTypeFailsTheDocumentUnlessSkipped) {
    // Differs from the known `TileItem` in its first letter only.
    const QByteArray unknown = R"({"$type": "tileItem"})";
    EXPECT_THAT(
        [&] { Read(BasketOf(unknown)); },
        ThrowsMessage<UnknownTypeException>(StrEq("Can't find the type 'tileItem'. Datamodel version mismatch?")));
    EXPECT_THROW(Read(BasketOf("{}")), NoTypeSpecifiedException);

    const SessionSerializer lenient{.ItemConverter = {.SkipUnknownTypes = true}};
    // Each skipped item leaves an empty one behind, so the positions of the others do not shift.
    EXPECT_THAT(lenient.Read(BasketOf(unknown + ", {}")).Basket.value().Items, ElementsAre(Item(), Item()));
    // Skipping covers unknown and missing types; this name is refused even so.
    EXPECT_THROW(lenient.Read(BasketOf(R"({"$type": "AbstractItem"})")), FormatError);
}

TEST(SessionSerializer, RefusesValuesOfTheWrongKind) {
    // Nested so deep that a reader recursing without a limit would run out of stack.
    const QByteArray deep = QByteArray(200'000, '[') + QByteArray(200'000, ']');
    // 4294967298 is 2^32 + 2: cut down to 32 bits it would pass for a valid 2.
    const QByteArray documents[] = {
        "",
        "<html>",
        "null",
        "[]",
        R"({"ProductId": []})",
        R"({"Features": null})",
        R"({"Features": 4294967298})",
        R"({"Basket": {"Items": {}}})",
        BasketOf("3"),
        R"({"SessionProperties": [{"Value": )" + deep + "}]}",
    };
    for (const QByteArray& document : documents) {
        // The nested document has over 400,000 characters, so the message shows the beginning
        // only.
        EXPECT_THROW(Read(document), FormatError) << document.left(40).toStdString();
    }
}

TEST(SessionModel, OnlyATileIsTheSameInAnotherSeries) {
    const AbstractItem item{"vendor", "id", "name"};
    const SingleItem first{item, "1"};
    const SingleItem second{item, "2"};
    // Grout items with the same difference are unequal, and so are two collections with equal
    // fields but different types.
    EXPECT_EQ(Item(TileItem{first}), Item(TileItem{second}));
    EXPECT_NE(Item(TileItem{first}), Item(TileItem{}));
    EXPECT_NE(Item(GroutItem{first}), Item(GroutItem{second}));
    EXPECT_NE(Item(SaniCollectionItem{item}), Item(TileCollectionItem{item}));
}

TEST(SessionModel, ATypedViewFitsOnlyItsOwnType) {
    const SaniItem basin{{{"vendor", "basin"}}};
    // Both are kept as plain objects, which still carry the type and properties that a view is
    // made from.
    const PresentationObject sani = SaniPresentationObject("id", {}, basin);
    const PresentationObject tile = TilePresentationObject("id", {}, {}, {}, 45, 3);

    EXPECT_EQ(SaniPresentationObject(sani).SaniItem, basin);
    EXPECT_EQ(tile.FindProperty("tilingAngle").Value, 45);
    // Asking for a property that the object lacks gives a default one and does not throw.
    EXPECT_TRUE(CustomPropertyExtensions::IsDefault(sani.FindProperty("tilingAngle")));
    EXPECT_THROW(TilePresentationObject{sani}, InvalidOperationError);
    EXPECT_THROW(SaniPresentationObject{tile}, InvalidOperationError);
}

}  // namespace
}  // namespace kavrel::session
