#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QString>

#include "catalogue/providers/IItemDirectoryBrowserProvider.h"

namespace kavrel {

/// Makes the provider that a tab configuration names by its full type name.
class ProviderRegistry {
public:
    /// Lets `className`, in the providers' namespace, name a `Provider` made from `dependencies`.
    /// They are kept by reference, and must outlive the providers.
    template <class Provider, class... Dependencies>
    ProviderRegistry& Register(const QString& className, Dependencies&... dependencies) {
        _factories["com.kavrel.merovan.Services.ItemDirectoryBrowser." + className] = [&dependencies...] {
            return std::make_unique<Provider>(dependencies...);
        };
        return *this;
    }

    /// Throws `ArgumentError` for a name that was not registered.
    std::unique_ptr<IItemDirectoryBrowserProvider> Create(const QString& fullTypeName) const;

private:
    std::map<QString, std::function<std::unique_ptr<IItemDirectoryBrowserProvider>()>> _factories;
};

}  // namespace kavrel
