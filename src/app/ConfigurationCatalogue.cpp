#include "app/ConfigurationCatalogue.h"

#include "core/native/statusbar/StatusBar.h"
#include "framework/configuration/AndroidConfiguration.h"
#include "framework/configuration/AssetRow.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/configuration/IosConfiguration.h"
#include "framework/contracts/remoteconfig/RemoteConfigConfiguration.h"

namespace App {

using namespace TessoraCore;
using Configuration::Asset;

Configuration::ConfigurationCatalogue AllConfigurations() {
    return Configuration::ConfigurationCatalogue({
        Asset<CoreConfigurations::CoreConfiguration>(),
        Asset<CoreConfigurations::AndroidConfiguration>(),
        Asset<CoreConfigurations::IosConfiguration>(),
        Asset<Tessora::TessoraPlugins::StatusBarManager::StatusBarConfiguration>(),
        Asset<Firebase::RemoteConfigConfiguration>(),
    });
}

}  // namespace App
