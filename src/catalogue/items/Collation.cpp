/*
 * Makes a new collator on each call, so a changed default locale counts from the next sort.
 */
#include "catalogue/items/Collation.h"

#include <QLocale>

namespace kavrel {

QCollator Collation::Current() {
    const QLocale locale = QLocale().collation();
    return QCollator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
}

}  // namespace kavrel
