#pragma once

#include <QByteArray>
#include <QString>

#include "core/settings/GeneralSettings.h"
#include "platform/http/IHttpClient.h"

namespace kavrel::ARMeasure {

/// Hands a measured room to the online platform.
class ARMeasurePinCodeProvider {
public:
    /// Follows `GeneralSettings::OnlinePlatformUrl`.
    static constexpr auto POST_URL = "mobile/SetAarMeasureJson";

    ARMeasurePinCodeProvider(IHttpClient& http, const GeneralSettings& settings) : _http(http), _settings(settings) {}

    /// Gives the body of the reply, or throws `NetworkException`, also when no reply has come within
    /// `GeneralSettings::WebRequestTimeout`. The task may outlive the provider.
    Task<QString> UploadDocument(QByteArray envelope) const;

private:
    IHttpClient& _http;
    const GeneralSettings& _settings;
};

}  // namespace kavrel::ARMeasure
