#pragma once

#include <map>
#include <optional>

#include <QObject>
#include <QString>

#include "platform/Localization.h"
#include "platform/Signal.h"

namespace kavrel {

/// Supplies the named parameters of localised texts, such as a counter, for as long as it lives.
class KavrelLocalizationParamManager final : public ILocalizationParamProvider {
public:
    explicit KavrelLocalizationParamManager(Localization& localization);
    KavrelLocalizationParamManager(const KavrelLocalizationParamManager&) = delete;
    KavrelLocalizationParamManager& operator=(const KavrelLocalizationParamManager&) = delete;

    std::optional<QString> GetParameterValue(const QString& name) const override;

    /// With `localize`, the texts under `parent` are made anew at once.
    void SetParameterValue(const QString& name, const QString& value, const QObject& parent, bool localize);

private:
    Localization& _localization;
    std::map<QString, QString> _params;
    Connection _registration;
};

}  // namespace kavrel
