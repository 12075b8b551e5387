#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

/// The tile catalogue as the bodies that the catalogue service sends, with `language` first in every text.
/// Each answers nothing for a vendor that does not exist.
namespace kavrel::demo {

/// A `TileObjectsCollection`.
std::optional<QByteArray> TileList(const QString& vendor, const QString& language);
/// A `SeriesCollection`.
std::optional<QByteArray> GroutSeriesList(const QString& vendor, const QString& language);
/// A `GroutCollection`.
std::optional<QByteArray> GroutList(const QString& vendor, const QString& seriesId, const QString& language);

}  // namespace kavrel::demo
