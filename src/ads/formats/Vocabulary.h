// The names from other namespaces that every ad format uses.
#pragma once

#include "ads/mediation/MediationFormats.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/ads/AdTypes.h"
#include "framework/contracts/ads/IAdVisibilityBanManager.h"

namespace Tessora::Modules::Advertisement::Types {

using Mediation::Types::MediationBanner;
using Mediation::Types::MediationFormat;
using Mediation::Types::MediationFullscreen;
using Mediation::Types::MediationInterstitial;
using Mediation::Types::MediationMrec;
using Mediation::Types::MediationRewarded;
using TessoraCore::Ads::Types::AdType;
using TessoraCore::Ads::Visibility::IAdVisibilityBanManager;
using TessoraCore::Mediator::IMediator;

}  // namespace Tessora::Modules::Advertisement::Types
