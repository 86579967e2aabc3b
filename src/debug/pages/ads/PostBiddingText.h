// The waterfalls of one ad format, as a tester reads them.
#pragma once

#include <string>

#include "ads/configuration/MediationRuntimeData.h"
#include "framework/contracts/ads/AdTypes.h"

namespace Tessora::Modules::Advertisement {

std::string PostBiddingText(TessoraCore::Ads::Types::AdsMediationType mediation,
                            const TessoraCore::Ads::Types::WaterfallAdUnitSet& waterfalls,
                            TessoraCore::Ads::Types::AdType format);

}  // namespace Tessora::Modules::Advertisement
