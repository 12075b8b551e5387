#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "platform/Task.h"
#include "session/model/Session.h"

namespace kavrel {

/// The network layer of the session service.
class ISessionServiceNetworkAdapter {
public:
    virtual ~ISessionServiceNetworkAdapter() = default;

    /// The session's id, if the text is a session code. Makes no request.
    virtual std::optional<QString> TryParseSessionQrCode(const QString& qrCodeContent) const = 0;

    /// False also when the service cannot be asked; never fails.
    virtual Task<bool> SessionExists(QString sessionGuid) = 0;
    virtual Task<std::int64_t> GetSessionTimestamp(QString sessionGuid) = 0;
    virtual Task<session::Session> GetSession(QString sessionGuid) = 0;
    /// Asks the service to link two sessions, and does not wait for the answer.
    virtual void ConnectSessions(const QString& sessionGuid1, const QString& sessionGuid2) = 0;
};

}  // namespace kavrel
