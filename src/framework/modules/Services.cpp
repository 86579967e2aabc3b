/*
 * Keeps one table of weak references, keyed by interface type, and answers every accessor from it.
 * Entries arrive through Set, which AssignReference calls for each interface of a created module.
 * An accessor returns a Lookup, whose conversion takes the interface from the accessor's return
 * type and builds the handle. The table owns nothing, so an entry expires with its service.
 */
#include "framework/modules/Services.h"

#include <map>

#include "base/Global.h"
#include "framework/modules/TessoraInitializer.h"

namespace TessoraCore {

using Initialization::ModuleInitInfo;
using Initialization::TessoraInitializer;

namespace {

struct Published {
    std::map<TypeId, std::weak_ptr<void>> ByInterface;
};

/// Becomes the handle of whichever interface its caller returns.
struct Lookup {
    template <class Interface>
    operator Handle<Interface>() const {
        // The subscript adds an empty entry for an interface not yet published, so even a look-up
        // writes to the map. An empty or expired reference locks to null, and so does the pointer
        // passed to the handle.
        const auto& service = Global<Published>::Get().ByInterface[TypeId::Of<Interface>()];
        return {static_cast<Interface*>(service.lock().get()), service};
    }
};

}  // namespace

Handle<Ads::IAds> Services::Ads() {
    return Lookup();
}

Handle<Consent::IConsent> Services::Consent() {
    return Lookup();
}

Handle<Mediator::IMediator> Services::Mediator() {
    return Lookup();
}

Handle<Inventory::IInventory> Services::Inventory() {
    return Lookup();
}

Handle<CrossPromo::ICrossPromo> Services::CrossPromo() {
    return Lookup();
}

Handle<Firebase::RemoteConfig::IRemoteConfig> Services::RemoteConfig() {
    return Lookup();
}

Handle<Share::IShareManager> Services::ShareManager() {
    return Lookup();
}

Handle<DeleteAccount::IDeleteAccount> Services::DeleteAccount() {
    return Lookup();
}

Handle<CustomEventsLib::ICustomEventLib> Services::CustomEventLib() {
    return Lookup();
}

Handle<DebugSystem::IDebugMenuController> Services::TestDevice() {
    return Lookup();
}

Handle<CustomerSupport::ICustomerSupport> Services::CustomerSupport() {
    return Lookup();
}

Handle<Notifications::ILocalNotifications> Services::Notifications() {
    return Lookup();
}

Handle<InstallationInfo::IInstallationInfo> Services::InstallationInfo() {
    return Lookup();
}

Handle<UserDistractions::IUserDistractions> Services::UserDistractions() {
    return Lookup();
}

Handle<Configuration::IConfigurationManager> Services::Configurations() {
    return Lookup();
}

Handle<Ads::HeightProvider::IBannerHeightProvider> Services::BannerHeightProvider() {
    return Lookup();
}

Handle<Ads::Visibility::IAdVisibilityBanManager> Services::AdVisibilityBanManager() {
    return Lookup();
}

Handle<PersonalizedAdsReminder::Module::IPersonalizedAdsReminder> Services::PersonalizedAdsReminder() {
    return Lookup();
}

void Services::FollowModules() {
    TessoraInitializer::OnModuleInitialized().Add(&AssignReference);
    // A module mapped under several keys comes up once for each, which only stores the same
    // references again. One without an instance is skipped.
    for (const auto& module : TessoraInitializer::ExistingModules()) AssignReference(*module);
}

void Services::Set(TypeId interface, std::weak_ptr<void> service) {
    Global<Published>::Get().ByInterface[interface] = std::move(service);
}

void Services::AssignReference(const ModuleInitInfo& module) {
    if (!module.Instance) return;
    for (const auto& interface : module.Interfaces) {
        // This pointer shares ownership with the instance but points at its interface part. Lookup
        // casts the stored void pointer straight back to the interface, so the address must
        // already be that of the interface.
        Set(interface.Type, std::shared_ptr<void>(module.Instance, interface.Cast(module.Instance.get())));
    }
}

}  // namespace TessoraCore
