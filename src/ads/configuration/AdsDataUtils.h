// Merges the ads' configuration, remote over local.
#pragma once

#include "ads/configuration/AdsRuntimeData.h"
#include "ads/configuration/MediationRuntimeData.h"
#include "ads/configuration/RemoteRecords.h"
#include "framework/contracts/ads/AdsConfiguration.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace TessoraCore::Ads::AdsDataUtils {

using Configurations::AdsConfiguration;
using Firebase::RemoteConfig::IRemoteConfig;
using RemoteConfiguration::AdsRemoteConfigData;

/// The defaults, which override nothing, when the value is missing or unreadable.
AdsRemoteConfigData ReadRemoteData(const IRemoteConfig& remoteConfig);

Types::AdsMediationType AdsMediationType(const AdsConfiguration& config, const AdsRemoteConfigData& remote);

Types::AdsRuntimeData CreateModuleData(const AdsConfiguration& config, const AdsRemoteConfigData& remote);

// These two throw InvalidOperation for the type `None`.
Configurations::AdUnitIdsSet AdUnitIds(const AdsConfiguration& config, const AdsRemoteConfigData& remote,
                                       Types::AdsMediationType type);
Types::MediationRuntimeData CreateMediationData(const AdsConfiguration& config, const AdsRemoteConfigData& remote,
                                                Types::AdsMediationType type, bool shouldStartAmazon,
                                                const IRemoteConfig& remoteConfig);

}  // namespace TessoraCore::Ads::AdsDataUtils
