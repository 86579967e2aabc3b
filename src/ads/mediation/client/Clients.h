// What the app asks of the ads plug-in: one control client, and one client for each format.
//
// The events are raised on the plug-in's threads. An error of the plug-in reaches the caller of the operation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Event.h"

namespace Tessora::Modules::Advertisement::Mediation::Client::Api {

struct AllowedFormats {
    bool IsBannerAllowed = false;
    bool IsMrecAllowed = false;
    bool IsInterstitialAllowed = false;
    bool IsRewardedAllowed = false;
};

/// One impression's revenue in millionths, its currency, and the adapter that earned it.
using PaidEvent = Event<std::int64_t, const std::string&, const std::string&>;

class IMediationClient {
public:
    virtual ~IMediationClient() = default;

    virtual std::string Version() const = 0;
    virtual std::string MediationNetworkSDKVersion() const = 0;
    virtual float DeviceDensity() const = 0;
    virtual std::string AdaptersStatus() const = 0;
    virtual bool IsInitialized() const = 0;

    virtual void Initialize(std::string_view configJson, AllowedFormats allowed) = 0;
    virtual void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) = 0;
    virtual void EnableTestMode(bool enabled) = 0;
    virtual void SetAudioMuted(bool isMuted) = 0;
    virtual void OpenDebugInspector() = 0;

    /// The error is empty on success.
    Event<const std::string&> OnInitialized;
    Event<const std::string&> OnAdInspectorFailedToOpen;
};

class IFormatClient {
public:
    virtual ~IFormatClient() = default;

    /// The revenue that the ad promises, the class name of its adapter, and its creative.
    Event<float, const std::string&, const std::string&> OnAdLoaded;
    PaidEvent OnPaidEvent;
};

/// A format that sits in the layout. A position is its top-left corner, in pixels from that of the screen.
class IInLayoutClient : public IFormatClient {
public:
    virtual void PutOnTop() = 0;
    virtual void PutOnBottom() = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual float GetHeightInPixels() const = 0;
    virtual float GetWidthInPixels() const = 0;
};

class IBannerClient : public IInLayoutClient {
public:
    Event<> OnAdPresentScreen;
    Event<> OnAdDismissScreen;
};

class IMrecClient : public IInLayoutClient {
public:
    using IInLayoutClient::Show;
    virtual void Show(int x, int y) = 0;
};

class IFullscreenClient : public IFormatClient {
public:
    virtual bool IsLoaded() const = 0;
    /// False is a refusal, after which nothing opens or closes.
    virtual bool Show() = 0;

    Event<> OnAdOpening;
    /// Tells whether the ad was really displayed.
    Event<bool> OnAdClosed;
};

class IInterstitialClient : public IFullscreenClient {};

class IRewardedClient : public IFullscreenClient {
public:
    Event<> OnUserEarnedReward;
};

// The plug-in's clients on Android, and the empty ones anywhere else.
std::unique_ptr<IMediationClient> CreateMediationClient();
std::unique_ptr<IBannerClient> CreateBannerClient();
std::unique_ptr<IInterstitialClient> CreateInterstitialClient();
std::unique_ptr<IMrecClient> CreateMrecClient();
std::unique_ptr<IRewardedClient> CreateRewardedClient();

}  // namespace Tessora::Modules::Advertisement::Mediation::Client::Api
