/*
 * Reads the user's consent once at the start, then appends each event as a line of JSON if it was
 * given. Until that read has ended, events are dropped.
 */
#include "platform/OnlineServices.h"

#include <QFile>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ParseJson.h"

namespace kavrel {

Task<> OnlineServices::Initialize(QString environmentName) {
    _environmentName = std::move(environmentName);
    const QString path = _folder + "/cfg/consent.json";
    if (!Files::Exists(path)) co_return;

    // The object may be destroyed while the read is awaited, so the member is set only if it still
    // lives.
    const WeakRef self(this);
    try {
        const QByteArray consent = co_await Files::ReadAsync(path);
        // A missing member gives false; one that is not a boolean throws, which leaves consent as
        // it was.
        if (self) _hasConsent = ParseJson(consent).value("UsageStatistics", false);
    } catch (const std::exception& error) {
        Log::Info(path + ": " + error.what());
    }
}

void OnlineServices::RecordCustomEvent(const QString& name, const Json& parameters) const {
    if (!_hasConsent) return;
    Log::Guarded([&] {
        const Json event{{"Environment", _environmentName}, {"Name", name}, {"Parameters", parameters}};
        QFile file(_folder + "/usage-statistics.jsonl");
        if (!file.open(QIODevice::Append) || file.write(QByteArray::fromStdString(event.dump() + "\n")) < 0) {
            throw FileError("Cannot write " + file.fileName() + ": " + file.errorString());
        }
    });
}

}  // namespace kavrel
