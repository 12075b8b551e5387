/*
 * Splits the text at each lowercase x and reads every piece by itself as one component of the
 * vector.
 */
#include "modes/tiling/providers/TileSizeText.h"

#include <QRegularExpression>
#include <QStringList>

namespace kavrel::ARTile {
namespace {

/// Takes a minus at either end, or enclosing parentheses, off `number`; says whether there was one.
bool StripNegativeSign(QString& number) {
    // Parentheses count as a minus, as in bookkeeping, so (5) is read as -5.
    if (number.startsWith('(') && number.endsWith(')')) {
        number = number.sliced(1, number.size() - 2);
    } else if (number.startsWith('-')) {
        number.remove(0, 1);
    } else if (number.endsWith('-')) {
        number.chop(1);
    } else {
        return false;
    }
    return true;
}

float ParsePart(QString part) {
    static const QRegularExpression unsignedNumber(R"(^(\d[\d,]*(\.\d*)?|\.\d+)$)");

    // Drops spaces and unit letters but keeps punctuation, so "1,200.5 cm" becomes "1,200.5",
    // matches the pattern and, without its comma, is read as 1200.5.
    part.removeIf([](QChar character) { return !character.isDigit() && !character.isPunct(); });
    const float sign = StripNegativeSign(part) ? -1 : 1;
    if (!unsignedNumber.match(part).hasMatch()) return 0;

    bool inRange = false;
    const float value = part.remove(',').toFloat(&inRange);
    return inRange ? sign * value : 0;
}

}  // namespace

Vec3 ParseTileSize(const QString& text) {
    const QStringList parts = text.split('x');
    if (parts.size() != 2 && parts.size() != 3) return {};
    // With two parts, value(2) is an empty string, which matches no number, so "30x60" gives (30,
    // 60, 0).
    return {ParsePart(parts[0]), ParsePart(parts[1]), ParsePart(parts.value(2))};
}

}  // namespace kavrel::ARTile
