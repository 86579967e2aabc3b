// The module that knows the footer's height before any banner has loaded: the last run's, or else the platform's usual.
#pragma once

#include <string_view>

#include "base/Handle.h"
#include "framework/bus/IMediator.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/ads/AdMessages.h"
#include "framework/contracts/ads/IAds.h"
#include "framework/contracts/ads/IBannerHeightProvider.h"

namespace Tessora::Modules::Advertisement::Helpers::BannerHeight {

/// The run's first banner corrects the height; later ones do not. The height never exceeds the most of the screen that
/// a banner may take, whether it was stored, is the platform's usual or came with a banner.
class BannerHeightProvider final : public TessoraCore::Ads::HeightProvider::IBannerHeightProvider, public Trackable {
public:
    static constexpr std::string_view CachedFooterHeightKey = "Game_LastFooterHeight";

    /// Announces the height at once.
    BannerHeightProvider(TessoraCore::Ads::IAds& ads, TessoraCore::Configuration::IConfigurationManager& configurations,
                         TessoraCore::Mediator::IMediator& mediator);

    void PostInit();

    Event<int>& OnFooterHeightChanged() override { return _onFooterHeightChanged; }
    int FooterHeight() const override { return _footerHeight; }
    void SetFooterHeight(int height);

private:
    static int Bounded(int height);
    void OnAdLoaded(const TessoraCore::Ads::AdLoaded& loaded);

    TessoraCore::Ads::IAds& _ads;
    TessoraCore::Mediator::IMediator& _mediator;
    int _footerHeight = 0;
    Event<int> _onFooterHeightChanged;
};

}  // namespace Tessora::Modules::Advertisement::Helpers::BannerHeight
