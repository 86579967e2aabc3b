/*
 * Builds the list of entries from a local source and a sorting that depends on the remote
 * configuration. The constructor sorts once with what is at hand, and OnConfigFetched sorts again
 * when the configuration is ready.
 */
#include "engagement/promotion/CrossPromo.h"

#include <exception>

#include "framework/bus/MediatorExtensions.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

namespace Tessora::Modules::CrossPromotion {

using namespace ResourceProviders;
using namespace SortingProviders;
using namespace TessoraCore::Firebase::RemoteConfig;
using namespace TessoraCore::Mediator;

CrossPromo::CrossPromo(IRemoteConfig& remoteConfig, TessoraCore::Configuration::IConfigurationManager& configurations,
                       IMediator& mediator) {
    const auto& configuration = configurations.Get<CrossPromoConfiguration>();
    try {
        _resourceProvider = std::make_unique<LocalAssetResourceProvider>(configuration);
        _sortingProvider = std::make_unique<RemoteConfigSortingProvider>(remoteConfig);
        _entries = _sortingProvider->Sort(_resourceProvider->Entries());
    } catch (const CrossPromoException&) {
        MediatorExtensions::LogException(mediator, std::current_exception());
    }
    // Comes after the providers are made, as the callback needs them.
    RemoteConfigExtensions::ExecuteWhenReady(remoteConfig, {this, &CrossPromo::OnConfigFetched});
}

std::optional<GameEntry> CrossPromo::NextEntry() {
    if (_entries.empty()) return std::nullopt;
    // With three entries the indexes run 0, 1, 2 and then 0 again.
    return _entries[static_cast<std::size_t>(_counter++) % _entries.size()];
}

void CrossPromo::OnConfigFetched() {
    if (_sortingProvider) _entries = _sortingProvider->Sort(_resourceProvider->Entries());
}

}  // namespace Tessora::Modules::CrossPromotion
