/*
 * Gives typed access to a generic presentation object by copying it and then picking the first
 * item of each expected kind and the named numbers out of the copy. The constructors that take
 * separate values build a generic object first and delegate, so both ways fill the typed fields by
 * the same lookups. Those fields are copies: a later change to `Items` or `CustomProperties` does
 * not reach them.
 */
#include "session/model/ExtendedPresentation.h"

#include <utility>

#include "platform/Errors.h"

namespace kavrel::session {
namespace {

// A property that was not found has a null value, so it gives 0, as does one that holds a text.
float NumberOf(const CustomProperty& property) {
    return property.Value.is_number() ? property.Value.get<float>() : 0;
}

}  // namespace

// The base is copied first because the lookups search this object's own lists. The type is checked
// last, and a mismatch then abandons the construction.
TilePresentationObject::TilePresentationObject(const PresentationObject& presentationObject)
    : PresentationObject(presentationObject),
      Tile(FirstItem<TileItem>()),
      Grout(FirstItem<GroutItem>()),
      TilingAngle(NumberOf(FindProperty(TILING_ANGLE_PROPERTY_NAME))),
      GroutSize(NumberOf(FindProperty(GROUT_SIZE_PROPERTY_NAME))) {
    if (Type != PresentationObjectType::Tile) throw InvalidOperationError("PresentationObject is not of Tile type");
}

TilePresentationObject::TilePresentationObject(Text id, std::vector<ItemDirectoryBinding> directoryBindings,
                                               const TileItem& tile, const GroutItem& grout, float tilingAngle,
                                               float groutSize)
    : TilePresentationObject(PresentationObject{
          .Id = std::move(id),
          .Type = PresentationObjectType::Tile,
          .DirectoryBindings = std::move(directoryBindings),
          .Items = {tile, grout},
          .CustomProperties = {{TILING_ANGLE_PROPERTY_NAME, tilingAngle}, {GROUT_SIZE_PROPERTY_NAME, groutSize}},
      }) {}

SaniPresentationObject::SaniPresentationObject(const PresentationObject& presentationObject)
    : PresentationObject(presentationObject), SaniItem(FirstItem<session::SaniItem>()) {
    if (Type != PresentationObjectType::Sani) throw InvalidOperationError("PresentationObject is not of Sani type");
}

SaniPresentationObject::SaniPresentationObject(Text id, std::vector<ItemDirectoryBinding> directoryBindings,
                                               const session::SaniItem& saniItem)
    : SaniPresentationObject(PresentationObject{
          .Id = std::move(id),
          .Type = PresentationObjectType::Sani,
          .DirectoryBindings = std::move(directoryBindings),
          .Items = {saniItem},
      }) {}

}  // namespace kavrel::session
