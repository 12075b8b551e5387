#pragma once

#include <QString>

#include "core/settings/GeneralSettings.h"

namespace kavrel::KvLog {

/// Lets the logger see `generalSettings` for as long as it lives. One at a time.
class SettingsBinding {
public:
    explicit SettingsBinding(const GeneralSettings& generalSettings);
    SettingsBinding(const SettingsBinding&) = delete;
    SettingsBinding& operator=(const SettingsBinding&) = delete;
    ~SettingsBinding();
};

/// Writes "className::methodName message" while `GeneralSettings::IsDebug` is on. For the main thread.
void LogTrace(const QString& className, const QString& methodName, const QString& message);

}  // namespace kavrel::KvLog
