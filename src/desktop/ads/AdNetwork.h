// The ad network behind the plug-in's stand-in: what the profile says of it, its ads, and the thread that it calls
// from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "desktop/Device.h"
#include "engine/tasks/Worker.h"
#include "platform/java/JavaValue.h"

namespace Desktop {

/// All but `FailsToInitialize` concern full-screen ads. One that never closes goes away without telling the app.
enum class AdFailure { None, FailsToInitialize, Refuses, NeverOpens, NeverCloses };
BOOST_DESCRIBE_ENUM(AdFailure, None, FailsToInitialize, Refuses, NeverOpens, NeverCloses)

struct AdNetworkBehaviour {
    /// Without it nothing ever loads.
    bool HasFill = false;
    AdFailure Failure = AdFailure::None;
    double LoadSeconds = 1;
    /// How long a rewarded ad has to be watched.
    int RewardSeconds = 5;
    /// In dp; 0 for the usual height on this device. A banner is never shown taller than the app leaves room for.
    float BannerHeight = 0;
    // What one impression pays, in millionths of a dollar.
    std::int64_t BannerMicros = 400;
    std::int64_t MrecMicros = 1200;
    std::int64_t InterstitialMicros = 10'000;
    std::int64_t RewardedMicros = 20'000;
};
BOOST_DESCRIBE_STRUCT(AdNetworkBehaviour, (),
                      (HasFill, Failure, LoadSeconds, RewardSeconds, BannerHeight, BannerMicros, MrecMicros,
                       InterstitialMicros, RewardedMicros))

class AdNetwork {
public:
    static constexpr std::string_view AdapterClass = "desktop.ads.TestAdapter";

    AdNetwork(const Desktop::Device& device, AdNetworkBehaviour behaviour) : Device(device), Behaviour(behaviour) {}

    bool HasFill() const { return Behaviour.HasFill && Device.Profile.Network != NetworkReachability::NotReachable; }

    void Record(std::string_view call, const Json& details = Json::object()) const {
        Device.Journal.Record("ads", call, details);
    }

    /// Calls one of the app's proxies, if it has given one, from the plug-in's thread.
    template <class... Args>
    void Answer(const Platform::JavaObject& listener, const char* method, Args... args) {
        if (!listener) return;
        _thread.Post([listener, method, ... values = Platform::JavaValue(args)] { listener.Call(method, values...); });
    }

    const Desktop::Device& Device;
    const AdNetworkBehaviour Behaviour;
    bool IsMuted = false;

private:
    Worker _thread;
};

}  // namespace Desktop
