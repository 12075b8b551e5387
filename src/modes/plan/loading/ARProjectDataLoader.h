#pragma once

#include <memory>

#include <QImage>
#include <QString>

#include "catalogue/items/JsonProjectInfo.h"
#include "core/cache/ICache.h"
#include "core/events/IEventHub.h"
#include "core/settings/GeneralSettings.h"
#include "core/settings/SettingsRecord.h"
#include "modes/plan/PlanMessages.h"
#include "platform/AppPaths.h"
#include "platform/CancellationSource.h"
#include "platform/Clock.h"
#include "platform/device/IReachability.h"
#include "platform/http/IHttpClient.h"

namespace kavrel::ARPlan {

/// Fetches planned projects from the online platform, or takes them from the cache: when the device is offline, or
/// when the platform reports the upload date that the cached copy has.
///
/// A load may outlive its loader. It then still fills the cache, but reports nothing and gives no project.
class ARProjectDataLoader {
public:
    struct Settings {
        /// In both addresses, "{0}" stands for the project's id.
        QString ARProjectMetadataDownloadURL = "https://platform.kavrel.example/quentar/GetProjectARData?id={0}";
        QString ARProjectPreviewURL = "https://platform.kavrel.example/quentar/GetProjectARPreview/{0}";
        /// The shorter side of the recognition image after scaling, in pixels.
        int RecognitionImageSize = 1024;

        KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Workmodes.ARPlan.ARProjectDataLoader+Settings",
                               ARProjectMetadataDownloadURL, ARProjectPreviewURL, RecognitionImageSize)
    };

    /// All of these are app-wide.
    struct Services {
        IEventHub& Hub;
        IHttpClient& Http;
        ICache& Cache;
        const IReachability& Reachability;
        Clock& Time;
        const AppPaths& Paths;
        const GeneralSettings& General;
        const Settings& Options;
    };

    explicit ARProjectDataLoader(const Services& services);
    ARProjectDataLoader(const ARProjectDataLoader&) = delete;
    ARProjectDataLoader& operator=(const ARProjectDataLoader&) = delete;
    ~ARProjectDataLoader();

    /// The project, ready to be built; null once `cancellation` is cancelled. Cancel the load before it first, since
    /// all share the working files. While it downloads it publishes `DownloadProgressEvent`.
    Task<ProjectPtr> DownloadAndPrepareProject(QString qrData, QString projectIdentifier,
                                               CancellationSource cancellation);

    /// One request, without the cache.
    Task<JsonProjectInfo> GetRemoteProjectInfo(const QString& projectIdentifier) const;

    /// Makes the next load of that project a download.
    void Forget(const QString& projectIdentifier) const;

    /// `image` with a shorter side of `shorterSide` pixels. Throws `FormatError` when that makes it absurdly long.
    static QImage ScaleTexture(const QImage& image, int shorterSide);

private:
    struct Shared;
    class Load;

    std::shared_ptr<Shared> _shared;
};

}  // namespace kavrel::ARPlan
