#pragma once

#include <QString>

#include "catalogue/providers/IItemDirectoryBrowserProvider.h"
#include "core/settings/SettingsRecord.h"
#include "modes/plan/loading/ARProjectDataLoader.h"

namespace kavrel::ARPlan {

/// The catalogue's tab of shared projects, from an XML list. Sharing a project shares its printable plan.
class ARPlanDirectoryBrowserProvider final : public IItemDirectoryBrowserProvider {
public:
    struct Settings {
        /// Here and in `ProjectPreviewUrl`, "{0}" stands for the project's id.
        QString ProjectPageUrl;
        QString ProjectCollectionUrl;
        QString ProjectPreviewUrl;

        KAVREL_SETTINGS_RECORD(
            "com.kavrel.merovan.Services.ItemDirectoryBrowser.ARPlanDirectoryBrowserProvider+Settings", ProjectPageUrl,
            ProjectCollectionUrl, ProjectPreviewUrl)
    };

    ARPlanDirectoryBrowserProvider(const ARProjectDataLoader::Services& services, const Settings& settings)
        : _services(services), _settings(settings) {}

    bool UseItemCache() const override { return true; }
    Task<ItemList> GetItems() override;
    /// Any failure is a `NetworkException` with the message of the step that failed.
    Task<ShareContent> GetShareObject(ItemPtr item, Progress progress) override;
    QString GetItemUrl(const ItemInfoBase& item) const override;

private:
    ARProjectDataLoader::Services _services;
    const Settings& _settings;
};

}  // namespace kavrel::ARPlan
