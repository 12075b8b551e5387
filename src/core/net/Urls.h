#pragma once

#include <QString>
#include <QStringList>

/// Puts texts that come from outside into addresses, so that they cannot steer a request elsewhere.
namespace kavrel::Urls {

/// `text` percent-encoded as one path segment. What a segment may hold, such as "*", ":" or "=", stays as it is.
/// Throws `ArgumentError` for "." and "..", which no encoding makes harmless.
QString PathSegment(const QString& text);

/// `text` percent-encoded as the value of a query parameter.
QString QueryValue(const QString& text);

/// Replaces "{0}", "{1}" and so on with `arguments` as they are, in one pass.
QString Format(const QString& pattern, const QStringList& arguments);

}  // namespace kavrel::Urls
