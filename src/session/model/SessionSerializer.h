#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Errors.h"
#include "session/model/Session.h"

namespace kavrel::session {

class UnknownTypeException : public FormatError {
public:
    explicit UnknownTypeException(const QString& typeName)
        : FormatError("Can't find the type '" + typeName + "'. Datamodel version mismatch?"), TypeName(typeName) {}

    QString TypeName;
};

class NoTypeSpecifiedException : public FormatError {
public:
    NoTypeSpecifiedException()
        : FormatError(
              "Unable to determine type for interface AbstractItem. Please make sure $type property exists in JSON") {}
};

/// The JSON form of a session. An item names its class in a last member, "$type".
struct SessionSerializer {
    /// Reads an item without a tag, or with an unknown one, as no item instead of failing the document.
    bool SkipUnknownTypes = false;

    /// Throws `FormatError` for text that is not JSON and for a value of the wrong kind. Unknown keys are ignored.
    Session Read(const QByteArray& document) const;
    static QByteArray Write(const Session& session);
};

}  // namespace kavrel::session
