// Readies the SDK that the remote settings, the analytics and the crash reporter share.
#pragma once

#include "framework/contracts/firebase/IFirebaseCore.h"
#include "framework/modules/IAwaitableModule.h"
#include "platform/ICoreService.h"

namespace Tessora::Modules::Firebase::Core {

class FirebaseCore final : public TessoraCore::Firebase::Core::IFirebaseCore,
                           public TessoraCore::Initialization::IAwaitableModule {
public:
    static constexpr auto ProductionLogLevel = Platform::ServiceLogLevel::Assert;
    static constexpr auto DevelopmentLogLevel = Platform::ServiceLogLevel::Debug;

    FirebaseCore();

    /// Dependencies that cannot be resolved, and a check that has not ended within `OutsideWait::Limit`, are only
    /// logged: the game goes on with the SDK as it is.
    Task<> IsModuleReady(std::stop_token exitToken) override;

private:
    Platform::ICoreService& _service;
};

}  // namespace Tessora::Modules::Firebase::Core
