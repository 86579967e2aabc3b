// The clients of a build without the ads plug-in: nothing loads, and every request is refused.
#pragma once

#include <string>
#include <string_view>

#include "ads/mediation/client/Clients.h"
#include "base/Log.h"

namespace Tessora::Modules::Advertisement::Mediation::Client::Implementation::Empty {

// Acts as a service that is ready from the start: IsInitialized() is true even before Initialize,
// so code that waits for it is not held up.
class EmptyMediationClient final : public Api::IMediationClient {
public:
    std::string Version() const override { return "0.0.0"; }
    std::string MediationNetworkSDKVersion() const override { return Version(); }
    // A neutral factor: 320 pixels scaled by it stay 320.
    float DeviceDensity() const override { return 1; }
    std::string AdaptersStatus() const override { return {}; }
    bool IsInitialized() const override { return true; }

    // Raises success, an empty error, from within the call itself, while the Android client raises
    // it only when the plug-in calls back.
    void Initialize(std::string_view, Api::AllowedFormats) override { OnInitialized.Raise({}); }
    void UpdateConsentStatus(bool, bool) override {}
    void EnableTestMode(bool) override {}
    void SetAudioMuted(bool) override {}

    void OpenDebugInspector() override {
        Log::Info("[TSAds] EmptyMediationClient: Open ad inspector");
        // Reported as a failure, so listeners take the same path as when the plug-in cannot open
        // its inspector.
        OnAdInspectorFailedToOpen.Raise("editor");
    }
};

// Not final, because for IMrecClient it leaves Show(int, int) pure, and EmptyMrecClient fills that
// in. The using-declaration keeps that overload visible beside the Show() declared here.
template <class Contract>
class EmptyInLayoutClient : public Contract {
public:
    void PutOnTop() override {}
    void PutOnBottom() override {}
    void SetPosition(int, int) override {}
    using Contract::Show;
    void Show() override {}
    void Hide() override {}
    float GetHeightInPixels() const override { return 0; }
    float GetWidthInPixels() const override { return 0; }
};

template <class Contract>
class EmptyFullscreenClient final : public Contract {
public:
    bool IsLoaded() const override { return false; }
    // A refusal under the contract, so no OnAdOpening or OnAdClosed is owed after it.
    bool Show() override { return false; }
};

class EmptyMrecClient final : public EmptyInLayoutClient<Api::IMrecClient> {
public:
    using EmptyInLayoutClient::Show;
    void Show(int, int) override {}
};

using EmptyBannerClient = EmptyInLayoutClient<Api::IBannerClient>;
using EmptyInterstitialClient = EmptyFullscreenClient<Api::IInterstitialClient>;
using EmptyRewardedClient = EmptyFullscreenClient<Api::IRewardedClient>;

}  // namespace Tessora::Modules::Advertisement::Mediation::Client::Implementation::Empty
