// How code that is not a module reaches the app's services: `Services::Mediator()->Send(...)`.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "base/Handle.h"
#include "base/TypeId.h"

// clang-format off
namespace TessoraCore {
namespace Ads { class IAds; }
namespace Ads::HeightProvider { class IBannerHeightProvider; }
namespace Ads::Visibility { class IAdVisibilityBanManager; }
namespace Configuration { class IConfigurationManager; }
namespace Consent { class IConsent; }
namespace CrossPromo { class ICrossPromo; }
namespace CustomerSupport { class ICustomerSupport; }
namespace CustomEventsLib { class ICustomEventLib; }
namespace DebugSystem { class IDebugMenuController; }
namespace DeleteAccount { class IDeleteAccount; }
namespace Firebase::RemoteConfig { class IRemoteConfig; }
namespace Initialization { struct ModuleInitInfo; }
namespace InstallationInfo { class IInstallationInfo; }
namespace Inventory { class IInventory; }
namespace Mediator { class IMediator; }
namespace Notifications { class ILocalNotifications; }
namespace PersonalizedAdsReminder::Module { class IPersonalizedAdsReminder; }
namespace Share { class IShareManager; }
namespace UserDistractions { class IUserDistractions; }
// clang-format on

/// Each handle is empty until its module has been created. Main thread only.
class Services {
public:
    static Handle<Ads::IAds> Ads();
    static Handle<Consent::IConsent> Consent();
    static Handle<Mediator::IMediator> Mediator();
    static Handle<Inventory::IInventory> Inventory();
    static Handle<CrossPromo::ICrossPromo> CrossPromo();
    static Handle<Firebase::RemoteConfig::IRemoteConfig> RemoteConfig();
    static Handle<Share::IShareManager> ShareManager();
    static Handle<DeleteAccount::IDeleteAccount> DeleteAccount();
    static Handle<CustomEventsLib::ICustomEventLib> CustomEventLib();
    static Handle<DebugSystem::IDebugMenuController> TestDevice();
    static Handle<CustomerSupport::ICustomerSupport> CustomerSupport();
    static Handle<Notifications::ILocalNotifications> Notifications();
    static Handle<InstallationInfo::IInstallationInfo> InstallationInfo();
    static Handle<UserDistractions::IUserDistractions> UserDistractions();
    static Handle<Configuration::IConfigurationManager> Configurations();
    static Handle<Ads::HeightProvider::IBannerHeightProvider> BannerHeightProvider();
    static Handle<Ads::Visibility::IAdVisibilityBanManager> AdVisibilityBanManager();
    static Handle<PersonalizedAdsReminder::Module::IPersonalizedAdsReminder> PersonalizedAdsReminder();

    /// Publishes a service under one of the interfaces above, without owning it.
    template <class Interface>
    static void Set(const std::shared_ptr<std::type_identity_t<Interface>>& service) {
        Set(TypeId::Of<Interface>(), service);
    }

    /// The start-up hook. It follows the initializer's, whose registry of configurations it publishes at once.
    static void FollowModules();

private:
    static void Set(TypeId interface, std::weak_ptr<void> service);
    static void AssignReference(const Initialization::ModuleInitInfo& module);
};

}  // namespace TessoraCore
