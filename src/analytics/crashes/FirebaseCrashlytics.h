// The module that passes the app's keys, breadcrumbs and handled errors on to the crash reporter.
#pragma once

#include <string_view>

#include "engine/app/Application.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/consent/IConsent.h"
#include "framework/contracts/firebase/IFirebaseCore.h"

namespace Tessora::Modules::Firebase::Crashlytics {

/// Collection starts from the terms, and after that follows each change of the targeted-ads answer.
class FirebaseCrashlytics : public Trackable {
public:
    static constexpr std::string_view NetworkKey = "ts-network";
    static constexpr std::string_view FocusKey = "ts-focus";
    static constexpr std::string_view QuitKey = "ts-quit";

    FirebaseCrashlytics(TessoraCore::Firebase::Core::IFirebaseCore&, TessoraCore::Consent::IConsent& consentManager,
                        TessoraCore::Mediator::IMediator& mediator);

    static void SetCustomKey(std::string_view key, std::string_view value);

private:
    void Subscribe(TessoraCore::Mediator::IMediator& mediator);
    void UpdateConsent();
    void UpdateReachability();

    NetworkReachability _oldNetworkReachability = NetworkReachability::NotReachable;
    TessoraCore::Consent::IConsent& _consentManager;
};

}  // namespace Tessora::Modules::Firebase::Crashlytics
