// Stands in for the ads plug-in, its four mediation adapters, and the helper that knows the usual banner height.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "desktop/ads/AdNetwork.h"
#include "desktop/ads/FullscreenSlot.h"
#include "desktop/ads/InLayoutSlot.h"
#include "engine/tasks/TaskScope.h"

namespace Desktop {

/// It is called on the main thread, where it also draws, and it calls back from a thread of its own. Every call that
/// changes something is in the journal, under "ads".
class AdsPlugin {
public:
    static constexpr std::string_view Section = "Ads";
    using Behaviour = AdNetworkBehaviour;

    AdsPlugin(const Device& device, Behaviour behaviour);

private:
    struct AllowedTypes {
        bool Banner = true;
        bool Mrec = true;
        bool Interstitial = true;
        bool Rewarded = true;
    };

    void DefineAdapters();
    void DefineSwitches();
    void Initialize(const Platform::JavaObject& activity, const std::string& configJson,
                    const Platform::JavaObject& listener);
    Task<> Start(Json config);
    std::string AdapterStatus() const;
    void OpenDebugInspector();

    AdNetwork _network;
    Platform::JavaMembers& _plugin;
    InLayoutSlot _banner;
    InLayoutSlot _mrec;
    FullscreenSlot _interstitial;
    FullscreenSlot _rewarded;
    std::set<std::string> _adapters;
    AllowedTypes _allowed;
    bool _isTestMode = false;
    /// Empty until initialization has succeeded.
    std::string _mediationName;
    Platform::JavaObject _listener;
    TaskScope _tasks;
};

}  // namespace Desktop
