#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "catalogue/items/BasicMetadata.h"
#include "catalogue/items/IPreviewable.h"

namespace kavrel {

/// One catalogue item. Items are shared as pointers to const, so any thread may read them.
class ItemInfoBase : public IPreviewable {
public:
    /// The QR or link text that stands for the item; empty for grouts.
    const QString& ItemQrCodeSource() const { return _itemQrCodeSource; }
    virtual const BasicMetadata& Metadata() const = 0;

    QString PreviewUrl() const final { return _previewUrl; }
    QString TextLine1() const override { return Metadata().Name; }
    QString TextLine2() const override { return Metadata().Description; }

    /// The lower-case text that the search looks in.
    virtual QString SearchString() const;

    /// Compares the ids alone, whatever the types of the two items.
    bool Equals(const ItemInfoBase& other) const { return Metadata().Id == other.Metadata().Id; }

protected:
    ItemInfoBase(QString itemQrCodeSource, QString previewUrl);

private:
    QString _itemQrCodeSource;
    QString _previewUrl;
};

using ItemPtr = std::shared_ptr<const ItemInfoBase>;
using ItemList = std::vector<ItemPtr>;

}  // namespace kavrel
