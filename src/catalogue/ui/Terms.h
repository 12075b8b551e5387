#pragma once

#include <array>

#include <QtGlobal>

namespace kavrel {

/// The titles of the tabs and filters in assets/catalogue/, listed here so that they get translated.
inline constexpr std::array CatalogueTerms{
    QT_TRANSLATE_NOOP("Terms", "Catalogue"), QT_TRANSLATE_NOOP("Terms", "Tiles"),
    QT_TRANSLATE_NOOP("Terms", "Grouts"),    QT_TRANSLATE_NOOP("Terms", "Objects"),
    QT_TRANSLATE_NOOP("Terms", "Projects"),  QT_TRANSLATE_NOOP("Terms", "Favourites"),
    QT_TRANSLATE_NOOP("Terms", "Recent"),    QT_TRANSLATE_NOOP("Terms", "Brand"),
    QT_TRANSLATE_NOOP("Terms", "Colour"),    QT_TRANSLATE_NOOP("Terms", "Size"),
    QT_TRANSLATE_NOOP("Terms", "Material"),  QT_TRANSLATE_NOOP("Terms", "Surface"),
    QT_TRANSLATE_NOOP("Terms", "Style"),     QT_TRANSLATE_NOOP("Terms", "Usage area"),
    QT_TRANSLATE_NOOP("Terms", "Series"),    QT_TRANSLATE_NOOP("Terms", "Type"),
    QT_TRANSLATE_NOOP("Terms", "Category"),
};

}  // namespace kavrel
