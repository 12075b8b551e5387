/*
 * Reads sessions, item lists and settings straight from the input, with no server between.
 * Sessions and lists are also written out and read again: the input may be refused, but the app's
 * own output may not.
 */
#include "app/AppSettings.h"
#include "catalogue/items/MetadataClass.h"
#include "catalogue/providers/ItemCollection.h"
#include "fuzz/targets/Targets.h"
#include "session/model/ExtendedPresentation.h"
#include "session/model/SessionSerializer.h"

namespace kavrel::test::fuzz {
namespace {

template <class Item>
void ReadList(const QByteArray& input) {
    const auto list = ItemCollection<Item>::Parse(input);
    if (!list) throw FormatError("The list is of another version.");
    for (const auto& item : list->Items) item->SearchString();
    // An empty result makes value() throw, so Refusal reports it just like an exception from
    // Parse.
    const auto readAgain = [](const QByteArray& saved) { ItemCollection<Item>::Parse(saved).value(); };
    Require(!Refusal(readAgain, list->Serialize()), "a list that was saved can be read");
}

}  // namespace

void SessionDocument(const QByteArray& input) {
    using namespace session;
    // The option is set for this reading only; what was written is read back with the defaults.
    const Session read = SessionSerializer{{.SkipUnknownTypes = true}}.Read(input);
    Require(
        !Refusal([](const QByteArray& written) { SessionSerializer().Read(written); }, SessionSerializer::Write(read)),
        "a session that was written can be read");
    for (const PresentationObject& object : read.Presentation.value_or(Presentation()).Objects) {
        // Built only to run the conversion, and dropped at once.
        if (object.Type == PresentationObjectType::Tile) TilePresentationObject{object};
    }
}

void ListFile(const QByteArray& input) {
    if (Refusal(ReadList<TileInfo>, input) && Refusal(ReadList<GeometryInfo>, input)) ReadList<ARProjectInfo>(input);
}

void OverrideFile(const QByteArray& input) {
    const AppSettings settings(input);
}

}  // namespace kavrel::test::fuzz
