// The ads' local settings, most of which the remote configuration can override.
#pragma once

#include <string>

#include "base/Describe.h"
#include "framework/configuration/AConfigurationScriptable.h"
#include "framework/contracts/ads/AdTypes.h"
#include "framework/contracts/ads/MediationData.h"

namespace TessoraCore::Ads::Configurations {

// Holds a block for each mediation side by side, so changing the type passed to `MediationDataFor`
// switches setups without touching the values.
struct AdsConfiguration : Configuration::AConfigurationScriptable {
    /// Null for `None`.
    const MediationData* MediationDataFor(Types::AdsMediationType type) const;

    std::string FullscreenAdInteractionBlockerTemplate;
    bool ShowFooterOnInitialize = true;
    /// Otherwise the footer starts with the platform's usual banner height.
    bool StartWithZeroHeightFooter = false;
    bool DelayAppMeasurementInit = false;
    // `AndroidConfiguration` has two switches of the same names; they are separate values, and
    // nothing here keeps them equal.
    bool OptimizeAdInitialization = true;
    bool OptimizeAdLoading = true;
    std::string AmazonContentUrl;
    bool ResetAudioSettingsAfterFullScreenAds = false;
    // With this default, `MediationDataFor(DefaultMediation)` gives the address of the `Max`
    // member below.
    Types::AdsMediationType DefaultMediation = Types::AdsMediationType::Max;
    MediationData Admob;
    MediationData Max;
    MediationData PbMax;
    // The type is qualified because the member has the same name, which would otherwise hide it
    // within the struct. `MediationDataFor(PBMax)` gives only `PbMax`, so these values have to be
    // read from here directly.
    Configurations::PbMaxData PbMaxData;
    MediationData PbMaxFloor;
    Configurations::PbMaxFloorData PbMaxFloorData;
};
BOOST_DESCRIBE_STRUCT(AdsConfiguration, (Configuration::AConfigurationScriptable),
                      (FullscreenAdInteractionBlockerTemplate, ShowFooterOnInitialize, StartWithZeroHeightFooter,
                       DelayAppMeasurementInit, OptimizeAdInitialization, OptimizeAdLoading, AmazonContentUrl,
                       ResetAudioSettingsAfterFullScreenAds, DefaultMediation, Admob, Max, PbMax, PbMaxData, PbMaxFloor,
                       PbMaxFloorData))

}  // namespace TessoraCore::Ads::Configurations
