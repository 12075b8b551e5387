#pragma once

#include <optional>

#include <QString>

namespace kavrel {

/// How one work mode reads the text of a QR code or a link.
class IQRUtil {
public:
    virtual ~IQRUtil() = default;

    virtual bool IsValidQrCode(const QString& qrCodeContent) const = 0;
    /// The id of the item or project that the text names, if it names one.
    virtual std::optional<QString> GetProjectId(const QString& qrCodeContent) const = 0;
};

}  // namespace kavrel
