// The clients on Android: each operation is a static call on the plug-in, and each client is its own callback proxy.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "ads/mediation/client/Clients.h"
#include "platform/java/JavaProxy.h"

namespace Tessora::Modules::Advertisement::Mediation::Client::Implementation::Android {

// Unlike the format clients, it is not known to the plug-in on construction: Initialize passes it
// along, so OnInitialized has no source before that call.
class MediationClient final : public Api::IMediationClient, public Platform::JavaProxy {
public:
    MediationClient();

    std::string Version() const override;
    std::string MediationNetworkSDKVersion() const override;
    float DeviceDensity() const override;
    std::string AdaptersStatus() const override;
    // Turns true with the first callback that carries no error, and stays true, since nothing here
    // clears it.
    bool IsInitialized() const override { return _isInitialized; }

    void Initialize(std::string_view configJson, Api::AllowedFormats allowed) override;
    void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) override;
    void EnableTestMode(bool enabled) override;
    void SetAudioMuted(bool isMuted) override;
    void OpenDebugInspector() override;

private:
    // Atomic because the callback writes it on one of the plug-in's threads while the app may be
    // reading it on another.
    std::atomic<bool> _isInitialized = false;
};

/// Relays the callbacks that the formats share.
class FormatProxy : public Platform::JavaProxy {
protected:
    FormatProxy(std::string_view interfaceName, const Api::IFormatClient& client);
    // Taken by clients whose interface derives from IFullscreenClient, as the closer base wins
    // overload resolution; the banner and the MREC fit only the other constructor.
    FormatProxy(std::string_view interfaceName, const Api::IFullscreenClient& client);

    /// Hands the proxy to the plug-in, once all its callbacks are named.
    void Register(std::string_view method) const;
};

// The order of the bases matters, here and in the three classes below: they are built in this
// order, so the interface's events exist before FormatProxy's constructor connects them.
// FormatProxy is a private base, so users see only the interface.
class BannerClient final : public Api::IBannerClient, FormatProxy {
public:
    BannerClient();

    void PutOnTop() override;
    void PutOnBottom() override;
    void SetPosition(int x, int y) override;
    void Show() override;
    void Hide() override;
    float GetHeightInPixels() const override;
    float GetWidthInPixels() const override;
};

class MrecClient final : public Api::IMrecClient, FormatProxy {
public:
    MrecClient();

    void PutOnTop() override;
    void PutOnBottom() override;
    void SetPosition(int x, int y) override;
    void Show() override;
    void Show(int x, int y) override;
    void Hide() override;
    float GetHeightInPixels() const override;
    float GetWidthInPixels() const override;
};

class InterstitialClient final : public Api::IInterstitialClient, FormatProxy {
public:
    InterstitialClient();

    bool IsLoaded() const override;
    bool Show() override;
};

class RewardedClient final : public Api::IRewardedClient, FormatProxy {
public:
    RewardedClient();

    bool IsLoaded() const override;
    bool Show() override;
};

}  // namespace Tessora::Modules::Advertisement::Mediation::Client::Implementation::Android
