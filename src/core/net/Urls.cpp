/*
 * Encodes outside text for its place in an address and fills numbered patterns. Format does no
 * encoding, so an argument has to pass through PathSegment or QueryValue beforehand.
 */
#include "core/net/Urls.h"

#include <QUrl>

#include "platform/Errors.h"

namespace kavrel::Urls {

QString PathSegment(const QString& text) {
    if (text == "." || text == "..") throw ArgumentError("\"" + text + "\" cannot be part of an address.");
    // Not ";": some servers cut a segment off there, which would turn "..;" into "..".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!$&'()*+,=:@"));
}

QString QueryValue(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Format(const QString& pattern, const QStringList& arguments) {
    QString result;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const bool braces = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        const int index = braces ? pattern[i + 1].digitValue() : -1;
        // A placeholder without an argument stays as text: "{0}/{1}" with just "a" gives "a/{1}".
        // Inserted text is not scanned again, so braces inside an argument survive.
        if (index >= 0 && index < arguments.size()) {
            result += arguments[index];
            i += 2;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace kavrel::Urls
