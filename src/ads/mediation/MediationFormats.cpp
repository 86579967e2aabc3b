/*
 * Connects the plug-in's clients to the wrappers' own events. Each callback is passed to the main
 * thread before a wrapper's event is raised, while the details of a load are stored at once under
 * a lock. The full-screen wrappers also count closes, and the rectangle's wrapper converts
 * positions.
 */
#include "ads/mediation/MediationFormats.h"

#include <stdexcept>
#include <utility>

#include "base/Maths.h"
#include "core/threading/ActionExtensions.h"
#include "engine/app/Screen.h"

namespace Tessora::Modules::Advertisement::Mediation::Types {

using namespace Client::Api;
using Extensions::ActionExtensions::InvokeOnMainThread;

namespace {

template <class... Args>
void Relay(Event<Args...>& fromPlugin, const Event<Args...>& onMainThread) {
    // The target event is captured by reference, so the wrapper that holds it must stay at its
    // address for as long as the client can call back.
    fromPlugin.Add([&onMainThread](Args... args) { InvokeOnMainThread(onMainThread, args...); });
}

}  // namespace

void MediationFormat::Follow(IFormatClient& client) {
    client.OnAdLoaded.Add([this](float revenue, const std::string& adapterName, const std::string& creativeId) {
        {
            // Stored before the event is passed on, so a handler finds this load or a later one.
            // The lock ends first, since a handler run at once would lock the same mutex again
            // through `LastLoad`.
            const std::scoped_lock lock(_mutex);
            _lastLoad = {revenue, adapterName, creativeId};
        }
        InvokeOnMainThread(OnAdLoaded);
    });
    Relay(client.OnPaidEvent, OnPaidEvent);
}

MediationFormat::LoadedAd MediationFormat::LastLoad() const {
    const std::scoped_lock lock(_mutex);
    return _lastLoad;
}

MediationBanner::MediationBanner() : MediationInLayout(CreateBannerClient()) {
    Relay(_client->OnAdPresentScreen, OnAdPresentScreen);
    Relay(_client->OnAdDismissScreen, OnAdDismissScreen);
}

MediationMrec::MediationMrec(std::function<float()> deviceDensity)
    : MediationInLayout(CreateMrecClient()), _deviceDensity(std::move(deviceDensity)) {
    if (!_deviceDensity) throw std::invalid_argument("deviceDensity");
}

void MediationMrec::SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft) {
    if (shouldTransposePivotOnTopLeft) {
        // Moves from the centre to the corner. For a rectangle of 750 by 625 pixels, the point
        // 540, 1420 becomes 165, 1107, as the half pixel is cut off.
        x = TruncateToInt(x - std::trunc(GetWidthInPixels() * 0.5));
        y = TruncateToInt(y - GetHeightInPixels() * 0.5);
    }
    SetPosition(x, y);
}

void MediationMrec::SetPositionBasedOnPercentage(float horizontalPercentageFromLeft, float verticalPercentageFromTop) {
    // A screen of 1080 by 1920 pixels at density 3 is 360 by 640 dp. Fractions 0.5 and 1 then give
    // the corner 30, 390.
    const Vec2 screen = Screen::Size() / _deviceDensity();
    SetPosition(RoundToInt((screen.X - MrecWidth) * horizontalPercentageFromLeft),
                RoundToInt((screen.Y - MrecHeight) * verticalPercentageFromTop));
}

bool MediationMrec::ShowMediumRectWithPercentageOfScreen(float horizontalPercentage, float verticalPercentage) {
    SetPositionBasedOnPercentage(horizontalPercentage, verticalPercentage);
    Show();
    return true;
}

void MediationFullscreen::Adopt(std::unique_ptr<IFullscreenClient> client) {
    _client = std::move(client);
    Follow(*_client);
    Relay(_client->OnAdOpening, OnAdOpening);
    Relay(_client->OnAdClosed, OnAdClosed);
    // Counts on the main-thread event, so the counter needs no lock. It is added during
    // construction, ahead of any outside subscriber.
    OnAdClosed.Add([this](bool) { ++_closeCount; });
}

MediationInterstitial::MediationInterstitial() {
    Adopt(CreateInterstitialClient());
}

MediationRewarded::MediationRewarded() {
    auto client = CreateRewardedClient();
    // Must precede `Adopt`, which takes the client over and leaves the local pointer null.
    Relay(client->OnUserEarnedReward, OnUserEarnedReward);
    Adopt(std::move(client));
}

}  // namespace Tessora::Modules::Advertisement::Mediation::Types
