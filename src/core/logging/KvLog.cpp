/*
 * Writes trace lines only while a binding is alive and its settings have debugging on.
 */
#include "core/logging/KvLog.h"

#include "platform/Log.h"

namespace kavrel::KvLog {
namespace {

const GeneralSettings* boundSettings = nullptr;

}  // namespace

SettingsBinding::SettingsBinding(const GeneralSettings& generalSettings) {
    boundSettings = &generalSettings;
}

SettingsBinding::~SettingsBinding() {
    // Clears the pointer whichever binding set it, so overlapping bindings would silence each
    // other.
    boundSettings = nullptr;
}

void LogTrace(const QString& className, const QString& methodName, const QString& message) {
    if (boundSettings && boundSettings->IsDebug) Log::Info(className + "::" + methodName + " " + message);
}

}  // namespace kavrel::KvLog
