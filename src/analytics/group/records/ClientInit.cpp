/*
 * Fills the session's device event in passes, because two of its facts arrive through callbacks
 * from another thread. Fill sets what can be read at once, then starts one look-up and returns.
 * The callback that Setting makes stores the answer on the main thread and calls Fill again, which
 * finds the next gap or, with none left, runs the continuation.
 */
#include "analytics/group/records/ClientInit.h"

#include <utility>

#include "analytics/group/core/MainThreadDispatcher.h"
#include "analytics/group/records/WendrixDefaults.h"
#include "base/Guid.h"

namespace Farrowby::WendrixEvents {

template <class T>
std::function<void(T)> ClientInit::Setting(Field<T>& field, std::function<void()> continuation) {
    // The shared pointer keeps the record alive, and with it the field that is captured by
    // reference.
    return [self = shared_from_this(), &field, continuation = std::move(continuation)](T value) {
        const auto resume = [self, &field, continuation, value] {
            field.SetIfUnset(value);
            self->Fill(continuation);
        };
        Core::MainThreadDispatcher::Invoke(resume, Core::MainThreadDispatcher::Immediate::Never);
    };
}

// With neither look-up field set it takes three passes: tracking, id, continuation. A tracking
// answer of false counts as set, so the second pass moves on.
void ClientInit::Fill(std::function<void()> continuation) {
    FillKnownFacts();
    if (!AdvertisingTrackingEnabled.IsSet()) {
        WendrixDefaults::AdvertisingTrackingEnabled(Setting(AdvertisingTrackingEnabled, std::move(continuation)));
    } else if (!DeviceId.IsSet()) {
        // The service requires an id, so a device without one reports all zeros.
        WendrixDefaults::DeviceId([setId = Setting(DeviceId, std::move(continuation))](const std::string& id) {
            // Store refuses an empty text, so passing one on would leave the field unset and make
            // Fill ask again.
            setId(id.empty() ? Guid().ToString() : id);
        });
    } else {
        continuation();
    }
}

void ClientInit::FillKnownFacts() {
    BundleId.SetIfUnset(WendrixDefaults::BundleId());
    ClientGameVersion.SetIfUnset(WendrixDefaults::ClientGameVersion());
    ClientModuleVersion.SetIfUnset(WendrixDefaults::ClientModuleVersion());
    DeviceArchitecture.SetIfUnset(WendrixDefaults::DeviceArchitecture());
    DeviceDisplayHeight.SetIfUnset(WendrixDefaults::DeviceDisplayHeight());
    DeviceDisplayWidth.SetIfUnset(WendrixDefaults::DeviceDisplayWidth());
    DeviceLanguage.SetIfUnset(WendrixDefaults::DeviceLanguage());
    DeviceName.SetIfUnset(WendrixDefaults::DeviceName());
    DeviceNrCores.SetIfUnset(WendrixDefaults::DeviceNrCores());
    DeviceRam.SetIfUnset(WendrixDefaults::DeviceRam());
    OsVersion.SetIfUnset(WendrixDefaults::OsVersion());
    Platform.SetIfUnset(WendrixDefaults::Platform());
    Timezone.SetIfUnset(WendrixDefaults::Timezone());
    VendorId.SetIfUnset(WendrixDefaults::VendorId());
}

}  // namespace Farrowby::WendrixEvents
