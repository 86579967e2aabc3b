// One format's place at the ad network: it holds the loaded ad, and tells the app of loads and revenue.
#pragma once

#include <cstdint>
#include <string>

#include "desktop/ads/AdNetwork.h"
#include "engine/tasks/Task.h"
#include "platform/java/JavaMembers.h"

namespace Desktop {

class AdSlot {
public:
    /// The format, as the plug-in's methods spell it.
    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return !_creative.empty(); }

protected:
    /// Defines the plug-in's method that takes this format's callback.
    AdSlot(AdNetwork& network, Platform::JavaMembers& plugin, std::string name, std::int64_t micros);
    ~AdSlot() = default;

    /// Takes a while. The new ad replaces the loaded one.
    Task<> Load();
    void ReportImpression();

    template <class... Args>
    void Answer(const char* method, Args... args) {
        _network.Answer(_listener, method, args...);
    }

    AdNetwork& _network;
    /// Empty while no ad is loaded.
    std::string _creative;

private:
    const std::string _name;
    const std::int64_t _micros;
    Platform::JavaObject _listener;
    int _loadCount = 0;
};

}  // namespace Desktop
