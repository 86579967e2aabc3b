/*
 * Lists the modules that take the place of real services, so that code can ask for an interface
 * without first asking whether its service is configured. AddMoreGames, for example, reads the
 * entries of cross promotion without a null test. A row marked PlaceholderFor is tied to the
 * configuration that enables the real service, and a row marked Placeholder names none. These
 * modules also count for the order of start-up, since other rows wait for interfaces such as
 * IConsent and IAtt that are offered here.
 */
#include "app/ModuleCatalogue.h"
#include "framework/contracts/ads/AdsConfiguration.h"
#include "framework/contracts/ads/PlaceholderAds.h"
#include "framework/contracts/ads/PlaceholderBannerHeightProvider.h"
#include "framework/contracts/adsreminder/PlaceholderPersonalizedAdsReminder.h"
#include "framework/contracts/attribution/AppsFlyerConfiguration.h"
#include "framework/contracts/attribution/PlaceholderAppsFlyerManager.h"
#include "framework/contracts/consent/PlaceholderConsent.h"
#include "framework/contracts/crosspromo/CrossPromoConfiguration.h"
#include "framework/contracts/crosspromo/PlaceholderCrossPromo.h"
#include "framework/contracts/customevents/PlaceholderCustomEventsLib.h"
#include "framework/contracts/deleteaccount/PlaceholderDeleteAccount.h"
#include "framework/contracts/facebook/FacebookConfiguration.h"
#include "framework/contracts/facebook/PlaceholderFacebook.h"
#include "framework/contracts/firebase/FirebaseConfiguration.h"
#include "framework/contracts/firebase/PlaceholderFirebaseCore.h"
#include "framework/contracts/groupevents/PlaceholderWendrix.h"
#include "framework/contracts/groupevents/WendrixConfiguration.h"
#include "framework/contracts/notifications/NotificationsConfiguration.h"
#include "framework/contracts/notifications/PlaceholderLocalNotifications.h"
#include "framework/contracts/rating/AppRatingConfiguration.h"
#include "framework/contracts/rating/PlaceholderAppRating.h"
#include "framework/contracts/remoteconfig/PlaceholderRemoteConfig.h"
#include "framework/contracts/remoteconfig/RemoteConfigConfiguration.h"
#include "framework/contracts/share/PlaceholderShareManager.h"
#include "framework/contracts/share/ShareConfiguration.h"
#include "framework/contracts/support/CustomerSupportConfiguration.h"
#include "framework/contracts/support/PlaceholderCustomerSupport.h"
#include "framework/contracts/tracking/PlaceholderAtt.h"
#include "framework/modules/Module.h"

namespace App {

using namespace TessoraCore;
using Initialization::Module;

// When a real module gains an interface and an EnabledBy, add a row here with the same interface
// and the same configuration type. Ads shows the pattern: it offers IAds and is enabled by
// AdsConfiguration, and PlaceholderAds offers IAds as the placeholder for AdsConfiguration. One
// configuration can need several rows, as AdsConfiguration does for IAds and
// IBannerHeightProvider.
ModuleCatalogue PlaceholderModules() {
    // Firebase is split: IFirebaseCore goes with FirebaseConfiguration and IRemoteConfig with
    // RemoteConfigConfiguration, so the two must not be given one type. The reminder for
    // personalized ads has a configuration type in AllConfigurations, yet its row is a plain
    // Placeholder, like those for consent, tracking, custom events and account deletion. The rows
    // for AppsFlyer and Wendrix offer no interface, so no code can reach them through one.
    return {
        Module<Ads::PlaceholderAds, Ads::IAds>().PlaceholderFor<Ads::Configurations::AdsConfiguration>().Shown(),
        Module<Tessora::Modules::AppRating::PlaceholderAppRating, Tessora::Modules::AppRating::IAppRating>()
            .PlaceholderFor<Tessora::Modules::AppRating::AppRatingConfiguration>()
            .Shown(),
        Module<AppsFlyer::PlaceholderAppsFlyerManager>().PlaceholderFor<AppsFlyer::AppsFlyerConfiguration>().Shown(),
        Module<Att::PlaceholderAtt, Att::IAtt>().Placeholder().Shown(),
        Module<Ads::PlaceholderBannerHeightProvider, Ads::HeightProvider::IBannerHeightProvider>()
            .PlaceholderFor<Ads::Configurations::AdsConfiguration>()
            .Shown(),
        Module<Consent::PlaceholderConsent, Consent::IConsent>().Placeholder().Shown(),
        Module<CrossPromo::PlaceholderCrossPromo, CrossPromo::ICrossPromo>()
            .PlaceholderFor<CrossPromo::CrossPromoConfiguration>()
            .Shown(),
        Module<CustomerSupport::PlaceholderCustomerSupport, CustomerSupport::ICustomerSupport>()
            .PlaceholderFor<CustomerSupport::CustomerSupportConfiguration>()
            .Shown(),
        Module<CustomEventsLib::PlaceholderCustomEventsLib, CustomEventsLib::ICustomEventLib>().Placeholder().Shown(),
        Module<DeleteAccount::PlaceholderDeleteAccount, DeleteAccount::IDeleteAccount>().Placeholder().Shown(),
        Module<Facebook::PlaceholderFacebook, Facebook::IFacebookManager>()
            .PlaceholderFor<Facebook::FacebookConfiguration>()
            .Shown(),
        Module<Firebase::PlaceholderFirebaseCore, Firebase::Core::IFirebaseCore>()
            .PlaceholderFor<Firebase::FirebaseConfiguration>()
            .Shown(),
        Module<Notifications::PlaceholderLocalNotifications, Notifications::ILocalNotifications>()
            .PlaceholderFor<Notifications::NotificationsConfiguration>()
            .Shown(),
        Module<PersonalizedAdsReminder::Module::PlaceholderPersonalizedAdsReminder,
               PersonalizedAdsReminder::Module::IPersonalizedAdsReminder>()
            .Placeholder()
            .Shown(),
        Module<Firebase::PlaceholderRemoteConfig, Firebase::RemoteConfig::IRemoteConfig>()
            .PlaceholderFor<Firebase::RemoteConfigConfiguration>()
            .Shown(),
        Module<Share::PlaceholderShareManager, Share::IShareManager>()
            .PlaceholderFor<Share::ShareConfiguration>()
            .Shown(),
        Module<Tessora::Modules::Wendrix::PlaceholderWendrix>()
            .PlaceholderFor<Tessora::Modules::Wendrix::WendrixConfiguration>()
            .Shown(),
    };
}

}  // namespace App
