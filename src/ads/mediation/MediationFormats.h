// One wrapper for each format's client. It remembers the last loaded ad, and raises the plug-in's callbacks again on
// the main thread, so that nothing above it sees another thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "ads/mediation/client/Clients.h"
#include "base/Event.h"

namespace Tessora::Modules::Advertisement::Mediation::Types {

class MediationFormat {
public:
    // Of the latest load, which may be later than the one that `OnAdLoaded` is telling of.
    float ExpectedImpressionRevenue() const { return LastLoad().Revenue; }
    std::string LoadedAdapterName() const { return LastLoad().AdapterName; }
    std::string LoadedCreativeId() const { return LastLoad().CreativeId; }

    Event<> OnAdLoaded;
    Client::Api::PaidEvent OnPaidEvent;

protected:
    MediationFormat() = default;
    ~MediationFormat() = default;

    void Follow(Client::Api::IFormatClient& client);

private:
    struct LoadedAd {
        float Revenue = 0;
        std::string AdapterName;
        std::string CreativeId;
    };

    LoadedAd LastLoad() const;

    mutable std::mutex _mutex;
    LoadedAd _lastLoad;
};

template <class FormatClient>
class MediationInLayout : public MediationFormat {
public:
    void Show() { _client->Show(); }
    void Hide() { _client->Hide(); }
    void SetShown(bool isShown) { isShown ? Show() : Hide(); }
    void PutOnTop() { _client->PutOnTop(); }
    void PutOnBottom() { _client->PutOnBottom(); }
    void PutOnSide(bool isOnTop) { isOnTop ? PutOnTop() : PutOnBottom(); }
    /// The top-left corner, in pixels from that of the screen.
    void SetPosition(int x, int y) { _client->SetPosition(x, y); }
    float GetHeightInPixels() const { return _client->GetHeightInPixels(); }
    float GetWidthInPixels() const { return _client->GetWidthInPixels(); }

protected:
    explicit MediationInLayout(std::unique_ptr<FormatClient> client) : _client(std::move(client)) { Follow(*_client); }

    std::unique_ptr<FormatClient> _client;
};

class MediationBanner final : public MediationInLayout<Client::Api::IBannerClient> {
public:
    MediationBanner();

    Event<> OnAdPresentScreen;
    Event<> OnAdDismissScreen;
};

class MediationMrec final : public MediationInLayout<Client::Api::IMrecClient> {
public:
    // In dp.
    static constexpr float MrecWidth = 300;
    static constexpr float MrecHeight = 250;

    explicit MediationMrec(std::function<float()> deviceDensity);

    using MediationInLayout::SetPosition;
    using MediationInLayout::Show;
    void Show(int x, int y) { _client->Show(x, y); }

    /// With the flag the point is the rectangle's centre, otherwise its corner.
    void SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft);

    /// Fractions of the free space: 0 is the left or top edge, 1 the other. The plug-in gets the corner in dp.
    void SetPositionBasedOnPercentage(float horizontalPercentageFromLeft, float verticalPercentageFromTop);
    bool ShowMediumRectWithPercentageOfScreen(float horizontalPercentage, float verticalPercentage);

private:
    std::function<float()> _deviceDensity;
};

class MediationFullscreen : public MediationFormat {
public:
    bool IsLoaded() const { return _client->IsLoaded(); }
    /// False when the plug-in refuses.
    bool Show() {
        const bool isAccepted = _client->Show();
        if (isAccepted) ++_showCount;
        return isAccepted;
    }
    /// How many shows the plug-in has accepted. It tells of one close for each, in turn.
    int ShowCount() const { return _showCount; }
    /// How often `OnAdClosed` has been raised, a raising that is under way included.
    int CloseCount() const { return _closeCount; }

    Event<> OnAdOpening;
    /// Tells whether the ad was really displayed.
    Event<bool> OnAdClosed;

protected:
    MediationFullscreen() = default;

    void Adopt(std::unique_ptr<Client::Api::IFullscreenClient> client);

private:
    std::unique_ptr<Client::Api::IFullscreenClient> _client;
    int _showCount = 0;
    int _closeCount = 0;
};

class MediationInterstitial final : public MediationFullscreen {
public:
    MediationInterstitial();
};

class MediationRewarded final : public MediationFullscreen {
public:
    MediationRewarded();

    Event<> OnUserEarnedReward;
};

}  // namespace Tessora::Modules::Advertisement::Mediation::Types
