// The Java names of the ads plug-in, and the two handles that are kept for the run.
#pragma once

#include <string_view>

#include "platform/java/Java.h"

namespace Tessora::Modules::Advertisement::Mediation::Client::Implementation::Android::MediationUtil {

// These names are plain strings to the C++ compiler, so a class renamed or moved on the Java side
// still builds here and shows up only at run time.
inline constexpr std::string_view NativeMediationJavaClass = "com.trelvok.android.mediation.TSADSPlugin";
// Each callback interface belongs to one client, whose constructor passes it to the proxy.
inline constexpr std::string_view NativeMediationCallbackJavaInterface =
    "com.trelvok.android.mediation.ITSADSMediationCallback";
inline constexpr std::string_view NativeBannerCallbackJavaInterface =
    "com.trelvok.android.mediation.ITSADSBannerCallback";
inline constexpr std::string_view NativeMrecCallbackJavaInterface = "com.trelvok.android.mediation.ITSADSMrecCallback";
inline constexpr std::string_view NativeInterstitialCallbackJavaInterface =
    "com.trelvok.android.mediation.ITSADSInterstitialCallback";
inline constexpr std::string_view NativeRewardedCallbackJavaInterface =
    "com.trelvok.android.mediation.ITSADSRewardedCallback";

const Platform::JavaClass& MediationClass();
// The activity is fetched when the handle is made and not again, so a later change of activity
// does not reach it.
const Platform::JavaObject& CurrentActivity();

}  // namespace Tessora::Modules::Advertisement::Mediation::Client::Implementation::Android::MediationUtil
