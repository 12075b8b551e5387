/*
 * Follows one session: a scanned code sets the current id, a frame tick starts polls for it, and
 * documents leave through a single step that stores them before raising the signal. Joining and
 * polling are coroutines that share the id, the timestamp and the stored document, so any of these
 * may change while one of them awaits the network.
 */
#include "session/service/SessionServiceIntegration.h"

#include <QScopeGuard>

#include "platform/Errors.h"

namespace kavrel {

bool SessionServiceIntegration::IsSessionQRCode(const QString& qrCodeContent) const {
    return _network.TryParseSessionQrCode(qrCodeContent).has_value();
}

void SessionServiceIntegration::ConnectOrJoinSession(const QString& qrCodeContent) {
    Spawn(Join(qrCodeContent));
}

void SessionServiceIntegration::DisconnectSession() {
    // An empty id stops new polls. With no document stored, an update fetches in full, whatever
    // timestamp is left from the session before.
    _currentSessionGuid.clear();
    _activeSession.reset();
}

void SessionServiceIntegration::Tick() {
    if (!HasConnectedSession() || _sessionUpdateInProgress) return;
    const Seconds interval(_settings.SessionUpdateIntervalSeconds);
    // The interval counts from the start of a poll: at 2 seconds, one begun at 10.0 is followed by
    // the first tick after 12.0. The first poll needs no wait.
    if (!_lastSessionUpdateTime || _clock.Now() - *_lastSessionUpdateTime > interval) Spawn(Poll(_currentSessionGuid));
}

Task<> SessionServiceIntegration::Join(QString qrCodeContent) {
    const std::optional<QString> sessionGuid = _network.TryParseSessionQrCode(qrCodeContent);
    if (!sessionGuid) throw InvalidOperationError("Check QR code before trying to connect!");
    if (*sessionGuid == _currentSessionGuid) co_return;
    if (HasConnectedSession()) {
        _network.ConnectSessions(_currentSessionGuid, *sessionGuid);
        co_return;
    }

    // Kept even if the session does not exist yet: the polls go on asking for it.
    _currentSessionGuid = *sessionGuid;
    _answering = true;
    if (!co_await _network.SessionExists(*sessionGuid)) {
        _answering = false;
        co_return;
    }
    const session::Session session = co_await _network.GetSession(*sessionGuid);
    _currentSessionTimestamp = co_await _network.GetSessionTimestamp(*sessionGuid);
    HandOut(session);
}

Task<> SessionServiceIntegration::Poll(QString sessionGuid) {
    _sessionUpdateInProgress = true;
    _lastSessionUpdateTime = _clock.Now();
    // Whatever ends the poll, a failure or a time-out included, the next one starts on its schedule. At shutdown a poll
    // may be cancelled after this object has gone.
    bool answered = false;
    // `answered` is declared before the guard, so it still exists when the guard runs.
    const auto finish = qScopeGuard([self = WeakRef(this), &answered] {
        if (!self) return;
        self->_sessionUpdateInProgress = false;
        self->_answering = answered;
    });

    if (!co_await _network.SessionExists(sessionGuid)) co_return;
    co_await Update(sessionGuid);
    answered = true;
}

Task<> SessionServiceIntegration::Update(QString sessionGuid) {
    if (!_activeSession) {
        HandOut(co_await _network.GetSession(sessionGuid));
        co_return;
    }
    const std::int64_t timestamp = co_await _network.GetSessionTimestamp(sessionGuid);
    if (_currentSessionTimestamp >= timestamp) co_return;
    const session::Session session = co_await _network.GetSession(sessionGuid);
    // This timestamp was read before the document, so a change between the two requests looks
    // newer to the next poll and is fetched then.
    _currentSessionTimestamp = timestamp;
    HandOut(session);
}

void SessionServiceIntegration::HandOut(const session::Session& session) {
    _activeSession = session;
    SessionUpdated.Raise(session);
}

}  // namespace kavrel
