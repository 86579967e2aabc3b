/*
 * Chooses between the plug-in's clients and the empty ones, and returns the choice behind its
 * interface, owned by the caller. Nothing is cached, so two calls give two clients, and on Android
 * each new format client registers its callbacks with the plug-in again.
 */
#include "ads/mediation/client/Clients.h"

#include "ads/mediation/client/AndroidClients.h"
#include "ads/mediation/client/EmptyClients.h"
#include "core/native/Native.h"

namespace Tessora::Modules::Advertisement::Mediation::Client::Api {

using namespace Implementation::Android;
using namespace Implementation::Empty;

namespace {

template <class Contract, class AndroidClient, class EmptyClient>
std::unique_ptr<Contract> Create() {
    using TessoraCore::Utilities::Native;
    // An editor that reports Android still gets the empty client. The test is made at run time, so
    // both classes have to compile on every platform.
    if (Native::IsAndroid() && !Native::IsEditor()) return std::make_unique<AndroidClient>();
    return std::make_unique<EmptyClient>();
}

}  // namespace

std::unique_ptr<IMediationClient> CreateMediationClient() {
    return Create<IMediationClient, MediationClient, EmptyMediationClient>();
}

std::unique_ptr<IBannerClient> CreateBannerClient() {
    return Create<IBannerClient, BannerClient, EmptyBannerClient>();
}

std::unique_ptr<IInterstitialClient> CreateInterstitialClient() {
    return Create<IInterstitialClient, InterstitialClient, EmptyInterstitialClient>();
}

std::unique_ptr<IMrecClient> CreateMrecClient() {
    return Create<IMrecClient, MrecClient, EmptyMrecClient>();
}

std::unique_ptr<IRewardedClient> CreateRewardedClient() {
    return Create<IRewardedClient, RewardedClient, EmptyRewardedClient>();
}

}  // namespace Tessora::Modules::Advertisement::Mediation::Client::Api
