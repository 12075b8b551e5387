/*
 * Looks up the factory registered under a full type name and runs it, so each call hands its
 * caller a new provider.
 */
#include "catalogue/providers/ProviderRegistry.h"

#include "platform/Errors.h"

namespace kavrel {

std::unique_ptr<IItemDirectoryBrowserProvider> ProviderRegistry::Create(const QString& fullTypeName) const {
    const auto factory = _factories.find(fullTypeName);
    if (factory == _factories.end()) throw ArgumentError("There is no catalogue provider named " + fullTypeName);
    return factory->second();
}

}  // namespace kavrel
