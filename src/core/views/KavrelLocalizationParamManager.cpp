/*
 * Keeps parameter values by name and answers the localization's lookups from them. Registration
 * lasts as long as the object, and changing a value refreshes shown texts when the caller asks for
 * it.
 */
#include "core/views/KavrelLocalizationParamManager.h"

#include "engine/ui/LocalizedText.h"

namespace kavrel {

KavrelLocalizationParamManager::KavrelLocalizationParamManager(Localization& localization)
    : _localization(localization), _registration(localization.AddParameterProvider(*this)) {
    // Raised after registering, so that texts made anew now can already find this provider.
    _localization.LocalizeAll.Raise();
}

std::optional<QString> KavrelLocalizationParamManager::GetParameterValue(const QString& name) const {
    const auto entry = _params.find(name);
    // An unknown name gives nothing, which differs from a parameter set to an empty text.
    return entry != _params.end() ? std::optional(entry->second) : std::nullopt;
}

void KavrelLocalizationParamManager::SetParameterValue(const QString& name, const QString& value, const QObject& parent,
                                                       bool localize) {
    // Stored before the refresh, which would otherwise still find the old value.
    _params[name] = value;
    if (localize) LocalizedText::LocalizeUnder(parent, _localization);
}

}  // namespace kavrel
