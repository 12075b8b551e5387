/*
 * Writes a tile's width and height as text, in a fixed form for the filter values and in the
 * current locale's form for the search.
 */
#include "catalogue/items/TileInfo.h"

#include <utility>

#include <QLocale>

namespace kavrel {
namespace {

QString SizeText(const glm::vec3& size, QLocale locale, QChar separator) {
    // As many digits as a float holds; one more would show 7.3 as 7.3000002.
    constexpr int Digits = 7;
    // Otherwise an English locale would write 1200 as "1,200", and a search for "1200" would miss
    // it.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(size.x, 'g', Digits) + separator + locale.toString(size.y, 'g', Digits);
}

}  // namespace

QString TileMetadata::UserFriendlySize() const {
    return SizeText(TileSize, QLocale::c(), 'x');
}

TileInfo::TileInfo(QString itemQrCodeSource, TileMetadata metadata, QString previewUrl)
    : ItemInfoBase(std::move(itemQrCodeSource), std::move(previewUrl)), _metadata(std::move(metadata)) {}

QString TileInfo::SearchString() const {
    // With a decimal comma in the locale, a tile 7.5 wide is found by "7,5".
    return ItemInfoBase::SearchString() + ' ' + SizeText(_metadata.TileSize, QLocale(), ' ').toLower();
}

}  // namespace kavrel
