#pragma once

#include "core/settings/GeneralSettings.h"
#include "core/settings/SettingsRecord.h"
#include "platform/http/IHttpClient.h"
#include "session/model/SessionSerializer.h"
#include "session/service/ISessionServiceNetworkAdapter.h"

namespace kavrel {

/// Asks the session service over HTTP GET, each request within `GeneralSettings::WebRequestTimeout`. A request that
/// fails or times out throws `NetworkException`, a reply that cannot be read `FormatError`, and an id that cannot stand
/// in a path `ArgumentError`.
class SessionServiceNetworkAdapter final : public ISessionServiceNetworkAdapter {
public:
    struct Settings {
        static constexpr const char* ProtocolVersion = "1";

        QString SessionServiceQRCodePrefix = "https://platform.kavrel.example/qr?s=";
        QString BaseURL = "https://sessions.kavrel.example/session/";

        QString URL() const { return BaseURL + "v" + ProtocolVersion + "/"; }

        KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Services.SessionService.SessionServiceNetworkAdapter+Settings",
                               SessionServiceQRCodePrefix, BaseURL)
    };

    SessionServiceNetworkAdapter(const Settings& settings, const GeneralSettings& general, IHttpClient& http,
                                 session::SessionSerializer serializer = {})
        : _settings(settings), _general(general), _http(http), _serializer(serializer) {}

    std::optional<QString> TryParseSessionQrCode(const QString& qrCodeContent) const override;
    Task<bool> SessionExists(QString sessionGuid) override;
    Task<std::int64_t> GetSessionTimestamp(QString sessionGuid) override;
    Task<session::Session> GetSession(QString sessionGuid) override;
    void ConnectSessions(const QString& sessionGuid1, const QString& sessionGuid2) override;

private:
    QString SessionUrl(const QString& sessionGuid) const;
    HttpRequest RequestFor(QString url) const;
    Task<QByteArray> Get(HttpRequest request);

    const Settings& _settings;
    const GeneralSettings& _general;
    IHttpClient& _http;
    session::SessionSerializer _serializer;
};

}  // namespace kavrel
