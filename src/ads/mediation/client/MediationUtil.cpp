/*
 * Keeps one handle to the plug-in's class and one to the activity, each in a Global that its
 * accessor reads.
 */
#include "ads/mediation/client/MediationUtil.h"

#include "base/Global.h"

namespace Tessora::Modules::Advertisement::Mediation::Client::Implementation::Android::MediationUtil {

namespace {

struct KeptClass {
    Platform::JavaClass Class{NativeMediationJavaClass};
};

struct KeptActivity {
    // The Platform:: is needed: the plain name would find the accessor below, which reads this
    // very object.
    Platform::JavaObject Activity = Platform::CurrentActivity();
};

}  // namespace

const Platform::JavaClass& MediationClass() {
    return Global<KeptClass>::Get().Class;
}

const Platform::JavaObject& CurrentActivity() {
    return Global<KeptActivity>::Get().Activity;
}

}  // namespace Tessora::Modules::Advertisement::Mediation::Client::Implementation::Android::MediationUtil
