/*
 * Stores an item's link and preview address, and derives the default search key from its name.
 */
#include "catalogue/items/ItemInfoBase.h"

#include <utility>

#include <QLocale>

namespace kavrel {

ItemInfoBase::ItemInfoBase(QString itemQrCodeSource, QString previewUrl)
    : _itemQrCodeSource(std::move(itemQrCodeSource)), _previewUrl(std::move(previewUrl)) {}

QString ItemInfoBase::SearchString() const {
    // The locale at the time of the call decides the lower-case form.
    return QLocale().toLower(Metadata().Name);
}

}  // namespace kavrel
