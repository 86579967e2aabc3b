// The ways to filter and order the promoted apps.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TypeId.h"
#include "engagement/promotion/providers/SortingProviderRemoteData.h"
#include "framework/contracts/crosspromo/GameEntry.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace Tessora::Modules::CrossPromotion::SortingProviders {

using TessoraCore::CrossPromo::GameEntry;

class ISortingProvider {
public:
    virtual ~ISortingProvider() = default;

    virtual std::vector<GameEntry> Sort(std::vector<GameEntry> entries) const = 0;
    virtual std::string_view ClassName() const = 0;
};

class AsIsSortingProvider final : public ISortingProvider {
public:
    std::vector<GameEntry> Sort(std::vector<GameEntry> entries) const override { return entries; }
    std::string_view ClassName() const override { return TypeName<AsIsSortingProvider>(); }
};

/// Drops the running app, and moves those that are installed to the end.
class InstalledAppsSortingProvider : public ISortingProvider {
public:
    std::vector<GameEntry> Sort(std::vector<GameEntry> entries) const override;
    std::string_view ClassName() const override { return TypeName<InstalledAppsSortingProvider>(); }
};

/// First keeps the apps that the remote value names, in its order. That value is read once, so a newly fetched one
/// applies from the next launch.
class RemoteConfigSortingProvider final : public InstalledAppsSortingProvider {
public:
    static constexpr std::string_view RemoteValueIsNotPresentedInLocalWarningFormat =
        "App id {0} from remote config was not found in local database entries";
    static constexpr std::string_view LocalValueIsNotPresentedInRemoteWarningFormat =
        "App id {0} from local database was not found in remote config entries";

    explicit RemoteConfigSortingProvider(const TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig);

    std::vector<GameEntry> Sort(std::vector<GameEntry> entries) const override;
    std::string_view ClassName() const override { return TypeName<RemoteConfigSortingProvider>(); }

private:
    std::vector<std::string> RemoteIds() const;
    std::vector<GameEntry> InRemoteOrder(std::vector<GameEntry> local) const;

    SortingProviderRemoteData _remoteData;
};

}  // namespace Tessora::Modules::CrossPromotion::SortingProviders
