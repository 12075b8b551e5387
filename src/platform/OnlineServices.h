#pragma once

#include <QString>

#include "platform/AppPaths.h"
#include "platform/Json.h"
#include "platform/Task.h"
#include "platform/WeakRef.h"

namespace kavrel {

/// Usage statistics behind a consent check. Nothing leaves the device.
///
/// The user consents with `{"UsageStatistics": true}` in cfg/consent.json. Only then are events kept, one a line, in
/// usage-statistics.jsonl of the persistent data folder.
class OnlineServices final : public Referable {
public:
    explicit OnlineServices(const AppPaths& paths) : _folder(paths.PersistentData) {}

    /// Starts the services and checks for consent. A failure is an ordinary log line, and means no consent.
    Task<> Initialize(QString environmentName);

    /// Never throws: statistics must not get in the user's way.
    void RecordCustomEvent(const QString& name, const Json& parameters) const;

private:
    QString _folder;
    QString _environmentName;
    bool _hasConsent = false;
};

}  // namespace kavrel
