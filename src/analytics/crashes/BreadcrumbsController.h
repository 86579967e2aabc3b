// Keeps the remote breadcrumb switches for the next launch, and shows them on every crash report.
#pragma once

#include <string_view>

#include "base/Describe.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace Tessora::Modules::Breadcrumbs {

struct BreadcrumbsData : TessoraCore::Firebase::RemoteConfig::ARemoteConfigData {
    static constexpr std::string_view BreadcrumbsRc = "BreadcrumbsConfig";

    bool Enabled = false;
    bool AddOnTopOfDebugLog = false;
};
BOOST_DESCRIBE_STRUCT(BreadcrumbsData, (TessoraCore::Firebase::RemoteConfig::ARemoteConfigData),
                      (Enabled, AddOnTopOfDebugLog))

class BreadcrumbsController {
public:
    // Each names both a preference and a crash-report key.
    static constexpr std::string_view BreadcrumbsEnabled = "crumbs_enabled";
    static constexpr std::string_view BreadcrumbsOnTopOfLogs = "crumbs_on_top_of_logs";

    explicit BreadcrumbsController(TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig);

    /// A record that was not found leaves the switches as they are.
    static void ApplyRemoteConfig(const BreadcrumbsData& data);
};

}  // namespace Tessora::Modules::Breadcrumbs
