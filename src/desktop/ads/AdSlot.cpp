/*
 * Keeps the app's listener for one ad format and sends it load and revenue events through the
 * network's worker thread.
 */
#include "desktop/ads/AdSlot.h"

#include <utility>

#include <fmt/format.h>

#include "base/text/Strings.h"
#include "engine/tasks/Wait.h"

namespace Desktop {

AdSlot::AdSlot(AdNetwork& network, Platform::JavaMembers& plugin, std::string name, std::int64_t micros)
    : _network(network), _name(std::move(name)), _micros(micros) {
    const std::string method = "Set" + _name + "Callback";
    plugin.Method(method, [this, method](const Platform::JavaObject& listener) {
        _network.Record(method);
        _listener = listener;
    });
}

Task<> AdSlot::Load() {
    co_await WaitRealSeconds(_network.Behaviour.LoadSeconds);
    // The count gives each load a new name, test-banner-1 and then test-banner-2, by which
    // InLayoutSlot tells a fresh ad from one already paid.
    _creative = fmt::format("test-{}-{}", ToLower(_name), ++_loadCount);
    // Dollars here, so 400 micros go out as 0.0004; onPaidEvent sends the micros as they are.
    Answer("onAdLoaded", static_cast<float>(_micros) / 1e6f, AdNetwork::AdapterClass, _creative);
}

void AdSlot::ReportImpression() {
    Answer("onPaidEvent", _micros, "USD", AdNetwork::AdapterClass);
}

}  // namespace Desktop
