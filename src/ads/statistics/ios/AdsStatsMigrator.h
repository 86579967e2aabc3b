// The module that takes over the ad statistics of the older native iOS app, once for each installation.
#pragma once

#include "ads/statistics/AdsStats.h"
#include "framework/configuration/IConfigurationManager.h"

namespace Tessora::Modules::Advertisement::Migration {

class AdsStatsMigrator {
public:
    AdsStatsMigrator(AdsStats& stats, TessoraCore::Configuration::IConfigurationManager& configurations);
};

}  // namespace Tessora::Modules::Advertisement::Migration
