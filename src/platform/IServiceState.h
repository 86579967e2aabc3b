// What the device's services keep on the app's behalf, such as the consent that was given and the attribution made.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class IServiceState {
public:
    virtual ~IServiceState() = default;

    /// Forgets it, as a phone does when the app's data is cleared, so that every service takes the next launch for the
    /// first. What the services hold for the running app lasts until it quits. Main thread.
    virtual void Forget() = 0;

    /// Promises that `request`, which asks somebody outside to delete the app's data, will go and that the app's data
    /// will be wiped. Until the promise is made good by `PromiseWipe` or taken back, every launch first wipes the app
    /// as for `PromiseWipe` and keeps `request` for the app to send through `PendingRequest`, so that an app that ends
    /// while the request goes is still deleted whole. Main thread. False when the promise could not be kept on the
    /// device.
    virtual bool PromiseRequest(std::string_view request) = 0;
    /// Takes back the promise of a request that has not gone: the app's data stay.
    virtual void DropRequest() = 0;

    /// Promises that the app's data will be wiped, once nothing can call the wipe off; it takes the place of the
    /// request's promise. Until a launch has wiped them, every launch first wipes the app's preferences, files and
    /// caches and `Forget`s, before the app or a service sees any of it, so that an app that ends in the middle of its
    /// wipe is still wiped whole. Main thread. False when the promise could not be kept on the device.
    virtual bool PromiseWipe() = 0;

    /// What an earlier run promised and may not have sent, once a launch has wiped the app for it, until the app drops
    /// it as sent.
    virtual std::optional<std::string> PendingRequest() const = 0;
    virtual void DropPendingRequest() = 0;
};

}  // namespace Platform
