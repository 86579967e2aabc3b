// The footer's height while the ads are switched off.
#pragma once

#include "framework/bus/IMediator.h"
#include "framework/contracts/ads/IBannerHeightProvider.h"

namespace TessoraCore::Ads {

class PlaceholderBannerHeightProvider final : public HeightProvider::IBannerHeightProvider {
public:
    /// Announces a height of 0, for the layouts that wait for one.
    explicit PlaceholderBannerHeightProvider(Mediator::IMediator& mediator);

    /// Never raised: a new height is told on the bus only.
    Event<int>& OnFooterHeightChanged() override { return _onFooterHeightChanged; }
    int FooterHeight() const override { return _footerHeight; }
    void SetFooterHeight(int height);

private:
    int _footerHeight = 0;
    Mediator::IMediator& _mediator;
    Event<int> _onFooterHeightChanged;
};

}  // namespace TessoraCore::Ads
