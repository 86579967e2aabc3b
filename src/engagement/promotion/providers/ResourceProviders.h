// Where the promoted apps come from, before they are sorted.
#pragma once

#include <string_view>
#include <vector>

#include "base/TypeId.h"
#include "framework/contracts/crosspromo/CrossPromoConfiguration.h"

namespace Tessora::Modules::CrossPromotion::ResourceProviders {

using TessoraCore::CrossPromo::CrossPromoConfiguration;
using TessoraCore::CrossPromo::GameEntry;

class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;

    // Hands out a reference, so the list lasts only as long as the object that holds it; a caller
    // that wants to filter or reorder the entries does so on a copy.
    virtual const std::vector<GameEntry>& Entries() const = 0;
    virtual std::string_view ClassName() const = 0;
};

class LocalAssetResourceProvider final : public IResourceProvider {
public:
    explicit LocalAssetResourceProvider(const CrossPromoConfiguration& assetDatabase) : _assetDatabase(assetDatabase) {}

    const std::vector<GameEntry>& Entries() const override { return _assetDatabase.Entries; }
    std::string_view ClassName() const override { return TypeName<LocalAssetResourceProvider>(); }

private:
    // Held by reference and not copied: the configuration must outlive this provider, and a change
    // to its Entries shows in the next call.
    const CrossPromoConfiguration& _assetDatabase;
};

}  // namespace Tessora::Modules::CrossPromotion::ResourceProviders
