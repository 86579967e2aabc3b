// The developer page of cross promotion: the apps before and after sorting, and the mini store.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "debug/menu/DebugMenuPage.h"
#include "engagement/promotion/CrossPromo.h"

namespace Tessora::Modules::CrossPromotion {

class CrossPromoDebugMenu final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    CrossPromoDebugMenu(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                        TessoraCore::DebugSystem::Pages::DebugPageRefs& refs, CrossPromo& crossPromo)
        : DebugMenuPage(debugSystem, refs), _cp(crossPromo) {}

    static constexpr std::string_view Title = "Cross Promo";

private:
    void BuildPage() override;

    /// The class of each provider, unless the module failed to start it.
    struct ProviderClasses {
        std::optional<std::string_view> Resources;
        std::optional<std::string_view> Sorting;
    };
    ProviderClasses Providers() const;
    /// In the order of the configuration; none without a resource provider.
    std::span<const GameEntry> OriginalEntries() const;

    /// Logs the remote value that would show every configured app.
    void DumpSortingMediatorStructure() const;
    std::string GetData() const;

    CrossPromo& _cp;
};

}  // namespace Tessora::Modules::CrossPromotion
