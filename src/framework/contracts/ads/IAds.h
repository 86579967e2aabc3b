// The one service through which the app shows ads.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Geometry.h"
#include "base/Handle.h"
#include "engine/tasks/Task.h"
#include "framework/contracts/ads/AdTypes.h"

class SceneObject;

namespace TessoraCore::Ads {

/// A request for a full-screen ad is answered exactly once, and possibly before the call returns. A request for the
/// footer or the medium rectangle (MREC) gives true when the unit became visible now; otherwise it is remembered.
class IAds {
public:
    /// Either may be empty.
    using InterstitialCallback = std::function<void(InterstitialAdState)>;
    using RewardedCallback = std::function<void(RewardedAdState)>;

    virtual ~IAds() = default;

    virtual Types::AdsMediationType MediationType() const = 0;

    /// Without a side, the unit stays where it was.
    virtual bool ShowFooter(std::optional<bool> showOnTop = {}) = 0;
    virtual void HideFooter() = 0;
    virtual std::string FooterAdUnitId() const = 0;
    virtual std::string FooterAmazonAdUnitId() const = 0;
    virtual bool IsFooterLoaded() const = 0;
    virtual bool IsFooterVisible() const = 0;
    virtual std::string FooterLoadedAdapterName() const = 0;
    virtual Vec2 FooterSizeInPixels() const = 0;

    virtual bool ShowMrec(std::optional<bool> showOnTop = {}) = 0;
    /// Centred on a UI object.
    virtual bool ShowMrec(Handle<SceneObject> transform, bool isCanvasOverlay) = 0;
    // At a point in screen pixels from the bottom left.
    virtual bool ShowMrec(Vec2 offset, bool pivotOnTopLeft) = 0;
    virtual bool ShowMrec(int x, int y, bool shouldTransposePivotToTopLeft) = 0;
    virtual void HideMrec() = 0;
    virtual std::string MrecAdUnitId() const = 0;
    virtual std::string MrecAmazonAdUnitId() const = 0;
    virtual bool IsMrecLoaded() const = 0;
    virtual bool IsMrecVisible() const = 0;
    virtual std::string MrecLoadedAdapterName() const = 0;
    virtual Vec2 MrecSizeInPixels() const = 0;

    Task<InterstitialAdState> ShowInterstitialAsync(Types::InterstitialShowEvent showEvent);
    Task<InterstitialAdState> ShowInterstitialAsync(const std::string& probabilityName);
    Task<InterstitialAdState> ShowInterstitialAsync(float probability);
    virtual void ShowInterstitial(Types::InterstitialShowEvent showEvent, InterstitialCallback callback) = 0;
    virtual void ShowInterstitial(const std::string& probabilityName, InterstitialCallback callback) = 0;
    virtual void ShowInterstitial(float probability, InterstitialCallback callback) = 0;
    virtual std::string InterstitialAdUnitId() const = 0;
    virtual std::string InterstitialAmazonAdUnitId() const = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual std::string InterstitialLoadedAdapterName() const = 0;

    Task<RewardedAdState> ShowRewardedAsync();
    virtual void ShowRewarded(RewardedCallback callback) = 0;
    virtual std::string RewardedAdUnitId() const = 0;
    virtual std::string RewardedAmazonAdUnitId() const = 0;
    virtual bool IsRewardedLoaded() const = 0;
    virtual std::string RewardedLoadedAdapterName() const = 0;
};

}  // namespace TessoraCore::Ads
