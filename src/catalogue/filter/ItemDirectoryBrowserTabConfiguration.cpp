/*
 * Loads a catalogue's tabs from the built-in JSON document and, if there is one, from an override
 * file in the persistent data folder. The override can set what the tabs do, but their looks
 * always come from the built-in tabs.
 */
#include "catalogue/filter/ItemDirectoryBrowserTabConfiguration.h"

#include <algorithm>
#include <utility>

#include "catalogue/items/JsonMembers.h"
#include "core/settings/SettingsOverrides.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ParseJson.h"

namespace kavrel {

// Lives in the namespace of its type, where argument-dependent lookup can find it while the list
// of filters is read.
static void from_json(const Json& json, FilterConfiguration& filter) {
    JsonMembers::Read(json, "MetadataType", filter.MetadataType);
    JsonMembers::Read(json, "MemberName", filter.MemberName);
    JsonMembers::Read(json, "FilterName", filter.FilterName);
}

static void from_json(const Json& json, TabConfiguration& tab) {
    JsonMembers::Read(json, "ProviderBinding", tab.ProviderBinding);
    JsonMembers::Read(json, "ShowSearchField", tab.ShowSearchField);
    JsonMembers::Read(json, "IsDefault", tab.IsDefault);
    JsonMembers::Read(json, "Filters", tab.Filters);
    JsonMembers::Read(json, "TabBrowserElement", tab.TabBrowserElement);
    JsonMembers::Read(json, "TabIcon", tab.TabIcon);
    JsonMembers::Read(json, "TabTitle", tab.TabTitle);
}

namespace {

void Populate(const QString& path, std::vector<TabConfiguration>& tabs) {
    // Outside the try block, so an error from reading passes through unchanged; errors from
    // parsing become a SettingsError that names the file.
    const QByteArray document = Files::Read(path);
    try {
        JsonMembers::Read(ParseJson(document), "TabConfigurations", tabs);
    } catch (const std::exception& error) {
        throw SettingsError(path + ": " + QString::fromUtf8(error.what()));
    }
}

/// Gives `tab` the looks of the built-in tab with the same provider, or plain ones when there is none.
void TakeLooks(TabConfiguration& tab, const std::vector<TabConfiguration>& builtIn) {
    // The first match counts if several built-in tabs share a provider.
    const auto match = std::ranges::find(builtIn, tab.ProviderBinding, &TabConfiguration::ProviderBinding);
    // A copy, because the built-in tabs must stay intact for the tabs that follow.
    TabConfiguration source = match != builtIn.end() ? *match : TabConfiguration();
    tab.TabBrowserElement = std::move(source.TabBrowserElement);
    tab.TabIcon = std::move(source.TabIcon);
    tab.TabTitle = std::move(source.TabTitle);
}

}  // namespace

ItemDirectoryBrowserTabConfiguration ItemDirectoryBrowserTabConfiguration::Load(const QString& name,
                                                                                const AppPaths& paths) {
    std::vector<TabConfiguration> builtIn;
    // The ":/" prefix is a Qt resource path, so this document is part of the program.
    Populate(":/assets/catalogue/" + name + ".json", builtIn);

    std::vector<TabConfiguration> tabs = builtIn;
    if (const QString path = paths.PersistentData + "/cfg/" + name + ".json"; Files::Exists(path)) {
        Log::Development("Loading scriptable object configuration overrides from: " + path);
        Populate(path, tabs);
        // Replaces any looks that the override file itself gave. An error in that file leaves Load
        // as an exception, without falling back to the built-in tabs.
        for (TabConfiguration& tab : tabs) TakeLooks(tab, builtIn);
    }
    return {std::move(tabs)};
}

}  // namespace kavrel
