#pragma once

#include <QByteArray>
#include <QString>

#include "session/model/ItemSerializationConverter.h"
#include "session/model/Session.h"

namespace kavrel::session {

/// The JSON form of a session.
struct SessionSerializer {
    ItemSerializationConverter ItemConverter;

    /// Throws `FormatError` for text that is not JSON and for a value of the wrong kind. Unknown keys are ignored.
    Session Read(const QByteArray& document) const;
    static QByteArray Write(const Session& session);
};

}  // namespace kavrel::session
