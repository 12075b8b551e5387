/*
 * Accepts a text that contains the current or a legacy prefix anywhere, and then takes the
 * project's id from it.
 */
#include "modes/plan/loading/ARPlanQRUtil.h"

#include <algorithm>

#include <QUrl>
#include <QUrlQuery>

namespace kavrel::ARPlan {

bool ARPlanQRUtil::IsValidQrCode(const QString& qrCodeContent) const {
    const auto occurs = [&](const QString& prefix) { return qrCodeContent.contains(prefix); };
    return occurs(_settings.ARPlanQRCodePrefix) || std::ranges::any_of(_settings.LegacyARPlanQRCodePrefixes, occurs);
}

std::optional<QString> ARPlanQRUtil::GetProjectId(const QString& qrCodeContent) const {
    if (!IsValidQrCode(qrCodeContent)) return std::nullopt;

    if (const QUrl address(qrCodeContent); address.isValid() && !address.isRelative()) {
        for (const auto& [key, value] : QUrlQuery(address).queryItems(QUrl::FullyDecoded)) {
            // The first "id" wins, in upper or lower case, and its value need not be digits.
            if (key.compare("id", Qt::CaseInsensitive) == 0) return value;
        }
    }
    QString last = qrCodeContent.section('/', -1);
    // "plans/123" gives "123", while "plans/123/" has an empty last segment and gives none.
    if (last.isEmpty() || !std::ranges::all_of(last, [](QChar c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return last;
}

}  // namespace kavrel::ARPlan
