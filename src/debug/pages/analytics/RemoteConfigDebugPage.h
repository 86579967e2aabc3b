// The developer page of the remote settings: how the fetch went, and every value with where it comes from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/remoteconfig/RemoteConfig.h"
#include "debug/menu/DebugMenuPage.h"

namespace Tessora::Modules::Firebase::RemoteConfig_ {

class RemoteConfigDebugPage final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    RemoteConfigDebugPage(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                          TessoraCore::DebugSystem::Pages::DebugPageRefs& refs, RemoteConfig& remoteConfig);

    static constexpr std::string_view Title = "Remote Config";

private:
    void BuildPage() override;
    void ListKeys();
    void AddKey(const std::string& key);

    RemoteConfig& _remoteConfig;
    /// Empty until the page has been built.
    Handle<Control> _heading;
    std::vector<Handle<Control>> _keyRows;
};

}  // namespace Tessora::Modules::Firebase::RemoteConfig_
