// What the device's services keep on the app's behalf, such as the consent that was given and the attribution made.
#pragma once

namespace Platform {

class IServiceState {
public:
    virtual ~IServiceState() = default;

    /// Forgets it, as a phone does when the app's data is cleared, so that every service takes the next launch for the
    /// first. What the services hold for the running app lasts until it quits. Main thread.
    virtual void Forget() = 0;

    /// Promises that the app's data will be wiped, once nothing can call the wipe off. Until a launch has wiped them,
    /// every launch first wipes the app's preferences, files and caches and `Forget`s, before the app or a service
    /// sees any of it, so that an app that ends in the middle of its wipe is still wiped whole. Main thread. False when
    /// the promise could not be kept on the device.
    virtual bool PromiseWipe() = 0;
};

}  // namespace Platform
