/*
 * Walks the table of Java adapter classes and calls `Register` on each, in table order.
 */
#include "ads/mediation/MediationInitializer.h"

#include <exception>

#include "base/Log.h"
#include "platform/java/Java.h"

namespace Generated {

namespace {

constexpr const char* AdapterClasses[] = {
    "com.trelvok.android.mediation.implementation.mediation.admob.TSADSAdmobMediation",
    "com.trelvok.android.mediation.implementation.mediation.max.TSADSMaxMediation",
    "com.trelvok.android.mediation.implementation.mediation.pbmax.TSADSPBMaxMediation",
    "com.trelvok.android.mediation.implementation.mediation.pbmaxfloor.TSADSPBMaxFloorMediation",
};

}  // namespace

void MediationInitializer::RegisterAdapters() {
    // One handler surrounds the whole loop: if the second adapter throws, the first stays
    // registered and the third and fourth are not tried.
    try {
        for (const char* adapter : AdapterClasses) Platform::JavaClass(adapter).Call("Register");
    } catch (const std::exception& error) {
        Log::Error("Failed to initialize mediation: {}", error.what());
    }
}

}  // namespace Generated
