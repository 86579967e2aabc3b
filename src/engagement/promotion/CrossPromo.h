// The module that keeps the list of the maker's other apps, in the order in which they are offered.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/Describe.h"
#include "base/Handle.h"
#include "engagement/promotion/providers/ResourceProviders.h"
#include "engagement/promotion/providers/SortingProviders.h"
#include "framework/bus/IMediator.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/crosspromo/ICrossPromo.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace Tessora::Modules::CrossPromotion {

using TessoraCore::CrossPromo::GameEntry;

/// For a provider to throw: the module reports it and starts with nothing to promote.
class CrossPromoException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class CrossPromo final : public TessoraCore::CrossPromo::ICrossPromo, public Trackable {
public:
    CrossPromo(TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
               TessoraCore::Configuration::IConfigurationManager& configurations,
               TessoraCore::Mediator::IMediator& mediator);

    std::optional<GameEntry> NextEntry() override;
    std::vector<GameEntry> Entries() const override { return _entries; }

private:
    friend class CrossPromoDebugMenu;  // shows the providers and the counter

    void OnConfigFetched();

    /// Each is null when its creation threw. The sorting one is made second, so it is null whenever the resource one
    /// is, and may be null alone.
    std::unique_ptr<ResourceProviders::IResourceProvider> _resourceProvider;
    std::unique_ptr<SortingProviders::ISortingProvider> _sortingProvider;
    std::vector<GameEntry> _entries;
    /// How many entries have been handed out. It runs on through a new sort.
    int _counter = 0;

    BOOST_DESCRIBE_CLASS(CrossPromo, (), (), (), (_resourceProvider, _sortingProvider, _counter))
};

}  // namespace Tessora::Modules::CrossPromotion
