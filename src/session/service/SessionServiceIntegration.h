#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "core/settings/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/Signal.h"
#include "platform/WeakRef.h"
#include "session/service/ISessionServiceNetworkAdapter.h"

namespace kavrel {

/// Holds the desktop session that the app follows, polls it, and hands out each newer document.
/// One for the whole run, on the main thread. Nothing is uploaded and nothing is kept between runs.
class SessionServiceIntegration final : public Referable {
public:
    struct Settings {
        int SessionUpdateIntervalSeconds = 2;

        KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Services.SessionService.SessionServiceIntegration+Settings",
                               SessionUpdateIntervalSeconds)
    };

    SessionServiceIntegration(const Settings& settings, ISessionServiceNetworkAdapter& network, const Clock& clock)
        : _settings(settings), _network(network), _clock(clock) {}

    bool HasConnectedSession() const { return !_currentSessionGuid.trimmed().isEmpty(); }
    bool IsSessionQRCode(const QString& qrCodeContent) const;
    /// Whether the joined session was found when it was last asked for: false after a poll that did not find it, or
    /// that failed or timed out, until one finds it again.
    bool IsAnswering() const { return _answering; }

    /// Joins the code's session or, when another is joined already, asks the service to link the two.
    /// Returns at once; a failure goes to the log.
    void ConnectOrJoinSession(const QString& qrCodeContent);
    /// A poll that is under way still hands out its document.
    void DisconnectSession();

    /// Call once a frame.
    void Tick();

    /// May be raised twice for one document after a join, since the join and the first poll run side by side.
    Signal<const session::Session&> SessionUpdated;

private:
    Task<> Join(QString qrCodeContent);
    Task<> Poll(QString sessionGuid);
    /// The poll's steps once the session is known to exist.
    Task<> Update(QString sessionGuid);
    void HandOut(const session::Session& session);

    const Settings& _settings;
    ISessionServiceNetworkAdapter& _network;
    const Clock& _clock;

    QString _currentSessionGuid;
    std::optional<session::Session> _activeSession;
    std::int64_t _currentSessionTimestamp = 0;
    std::optional<Seconds> _lastSessionUpdateTime;
    bool _sessionUpdateInProgress = false;
    bool _answering = true;
};

}  // namespace kavrel
