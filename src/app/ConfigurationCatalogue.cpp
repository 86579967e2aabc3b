/*
 * Builds the list of configuration types, one Asset row for each, and returns it as a catalogue.
 * Rows are named by type, so a type that is renamed or removed stops the build here instead of
 * going unnoticed. Many of these types are the ones that the module lists name in EnabledBy and
 * PlaceholderFor, which tie a real module and its placeholder to one configuration.
 */
#include "app/ConfigurationCatalogue.h"

#include "core/native/statusbar/StatusBar.h"
#include "framework/configuration/AndroidConfiguration.h"
#include "framework/configuration/AssetRow.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/configuration/IosConfiguration.h"
#include "framework/contracts/ads/AdsConfiguration.h"
#include "framework/contracts/adsreminder/PersonalizedAdsReminderConfiguration.h"
#include "framework/contracts/attribution/AppsFlyerConfiguration.h"
#include "framework/contracts/crosspromo/CrossPromoConfiguration.h"
#include "framework/contracts/facebook/FacebookConfiguration.h"
#include "framework/contracts/firebase/FirebaseConfiguration.h"
#include "framework/contracts/groupevents/WendrixConfiguration.h"
#include "framework/contracts/notifications/NotificationsConfiguration.h"
#include "framework/contracts/rating/AppRatingConfiguration.h"
#include "framework/contracts/remoteconfig/RemoteConfigConfiguration.h"
#include "framework/contracts/share/ShareConfiguration.h"
#include "framework/contracts/support/CustomerSupportConfiguration.h"

namespace App {

using namespace TessoraCore;
using Configuration::Asset;

Configuration::ConfigurationCatalogue AllConfigurations() {
    // A new configuration type needs its header above, a row here and a JSON file that bears the
    // type's name: AdsConfiguration goes with assets/Configurations/AdsConfiguration.json. The
    // catalogue is built anew at each call and nothing is kept between calls, so a caller that
    // needs it twice should hold on to it.
    return Configuration::ConfigurationCatalogue({
        Asset<CoreConfigurations::CoreConfiguration>(),
        Asset<CoreConfigurations::AndroidConfiguration>(),
        Asset<CoreConfigurations::IosConfiguration>(),
        Asset<Tessora::TessoraPlugins::StatusBarManager::StatusBarConfiguration>(),
        Asset<Firebase::RemoteConfigConfiguration>(),
        Asset<Ads::Configurations::AdsConfiguration>(),
        Asset<PersonalizedAdsReminder::PersonalizedAdsReminderConfiguration>(),
        Asset<AppsFlyer::AppsFlyerConfiguration>(),
        Asset<CrossPromo::CrossPromoConfiguration>(),
        Asset<Facebook::FacebookConfiguration>(),
        Asset<Firebase::FirebaseConfiguration>(),
        Asset<Tessora::Modules::Wendrix::WendrixConfiguration>(),
        Asset<Notifications::NotificationsConfiguration>(),
        Asset<Tessora::Modules::AppRating::AppRatingConfiguration>(),
        Asset<Share::ShareConfiguration>(),
        Asset<CustomerSupport::CustomerSupportConfiguration>(),
    });
}

}  // namespace App
