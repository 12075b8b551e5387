#pragma once

#include "core/qr/IQRUtil.h"
#include "core/settings/GeneralSettings.h"

namespace kavrel::ARPlan {

/// Reads plan links. The project's id is the query value "id" of an absolute address, or else a last segment of digits.
class ARPlanQRUtil final : public IQRUtil {
public:
    explicit ARPlanQRUtil(const GeneralSettings& settings) : _settings(settings) {}

    bool IsValidQrCode(const QString& qrCodeContent) const override;
    std::optional<QString> GetProjectId(const QString& qrCodeContent) const override;

private:
    const GeneralSettings& _settings;
};

}  // namespace kavrel::ARPlan
