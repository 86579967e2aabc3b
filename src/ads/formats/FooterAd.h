// The banner at the bottom or the top of the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ads/formats/Vocabulary.h"
#include "ads/visibility/AVisibilityControl.h"
#include "base/Geometry.h"

namespace Tessora::Modules::Advertisement::Types {

class FooterAd final : public Visibility::AVisibilityControl {
public:
    FooterAd(IMediator& mediator, BanManager& banManager);
    ~FooterAd() override { Cleanup(); }

    /// An earlier request to show or hide holds over `showOnInitialize`.
    void Initialize(MediationBanner& banner, std::string adUnitId, bool showOnInitialize);

    // True when the footer became visible now.
    bool Show();
    bool ShowOnTop() { return ShowOnSide(true); }
    bool ShowOnBottom() { return ShowOnSide(false); }
    void Hide();
    bool SetVisibility(bool isVisible) override;

    bool IsLoaded() const { return _adSizeInPixels.has_value(); }
    bool IsOnTop() const { return _isOnTop; }
    /// That of the first banner; zero until it has loaded.
    Vec2 SizeInPixels() const { return _adSizeInPixels.value_or(Vec2()); }
    Vec2 SizeInDp() const { return _adSizeInDp; }
    std::string LoadedAdapterName() const { return _mediationBanner ? _mediationBanner->LoadedAdapterName() : ""; }

private:
    bool ShowOnSide(bool isOnTop);
    void OnAdLoaded();
    void OnPaidEvent(std::int64_t micros, const std::string& currency, const std::string& adapter);

    IMediator& _mediator;
    MediationBanner* _mediationBanner = nullptr;
    std::string _adUnitId;
    std::optional<Vec2> _adSizeInPixels;
    Vec2 _adSizeInDp;
    bool _isOnTop = false;
};

}  // namespace Tessora::Modules::Advertisement::Types
