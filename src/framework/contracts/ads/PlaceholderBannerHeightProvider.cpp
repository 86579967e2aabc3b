/*
 * Holds the footer height and sends it on the bus at construction and after each change of value.
 */
#include "framework/contracts/ads/PlaceholderBannerHeightProvider.h"

#include "framework/bus/messages/SharedMessages.h"

namespace TessoraCore::Ads {

PlaceholderBannerHeightProvider::PlaceholderBannerHeightProvider(Mediator::IMediator& mediator) : _mediator(mediator) {
    _mediator.Send(Mediator::FooterHeightChanged(_footerHeight));
}

void PlaceholderBannerHeightProvider::SetFooterHeight(int height) {
    if (height == _footerHeight) return;
    // Stored before sending, so a listener reading FooterHeight sees the new value.
    _footerHeight = height;
    _mediator.Send(Mediator::FooterHeightChanged(height));
}

}  // namespace TessoraCore::Ads
