/*
 * Answers the app's calls to the ads plug-in and steers four ad slots. The constructor defines the
 * Java methods, and from then on the app's calls drive everything. Initialize keeps the listener
 * and starts the Start task, which checks the adapter, tells the app the outcome and sets the
 * allowed slots loading. Adapters have to be registered, and formats ruled out, before Start gets
 * past its short wait, because it reads both just once. A filled _mediationName marks success for
 * the later status calls.
 */
#include "desktop/ads/AdsPlugin.h"

#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/text/Strings.h"
#include "engine/tasks/Wait.h"

namespace Desktop {
namespace {

constexpr const char* Version = "1.0.0-desktop";
constexpr double StartingSeconds = 0.1;

}  // namespace

// The slots keep a reference to _network and add methods to _plugin while they are built, so the
// class declares those two before them.
AdsPlugin::AdsPlugin(const Device& device, Behaviour behaviour)
    : _network(device, behaviour),
      _plugin(device.Java.Class("com.trelvok.android.mediation.TSADSPlugin")),
      _banner(_network, _plugin, InLayoutSlot::Format::Banner),
      _mrec(_network, _plugin, InLayoutSlot::Format::Mrec),
      _interstitial(_network, _plugin, FullscreenSlot::Format::Interstitial),
      _rewarded(_network, _plugin, FullscreenSlot::Format::Rewarded) {
    _plugin.Method("Initialize", this, &AdsPlugin::Initialize)
        .Method("GetVersion", [] { return Version; })
        .Method("GetNetworkSDKVersion", [] { return Version; })
        .Method("GetAdapterStatus", this, &AdsPlugin::AdapterStatus)
        .Method("OpenDebugInspector", this, &AdsPlugin::OpenDebugInspector);
    DefineSwitches();
    DefineAdapters();
    device.Java.Class("com.tessora.FooterAdDefaultHeight")
        .Method("GetFooterAdDefaultHeightInDp", InLayoutSlot::UsualBannerHeight);
}

// PBMax, for example, gives the class
// com.trelvok.android.mediation.implementation.mediation.pbmax.TSADSPBMaxMediation: lower case in
// the package, the given spelling in the class name. Start later looks for that given spelling.
void AdsPlugin::DefineAdapters() {
    for (const std::string name : {"Admob", "Max", "PBMax", "PBMaxFloor"}) {
        const std::string className = fmt::format(
            "com.trelvok.android.mediation.implementation.mediation.{}.TSADS{}Mediation", ToLower(name), name);
        // The name is captured by copy, since the loop's string is gone by the time the app calls
        // Register. Registering twice changes nothing in a set.
        _network.Device.Java.Class(className).Method("Register", [this, name] { _adapters.insert(name); });
    }
}

void AdsPlugin::DefineSwitches() {
    _plugin.Method("UpdateAllowedTypes", [this](bool banner, bool mrec, bool interstitial, bool rewarded) {
        _network.Record("UpdateAllowedTypes",
                        {{"banner", banner}, {"mrec", mrec}, {"interstitial", interstitial}, {"rewarded", rewarded}});
        // Start reads this once, so a later call does not stop a slot that is already loading.
        // Without a call all four formats are allowed.
        _allowed = {banner, mrec, interstitial, rewarded};
    });
    _plugin.Method("UpdateConsentStatus", [this](bool isInOptInCountry, bool isConsentGiven) {
        _network.Record("UpdateConsentStatus", {{"optInCountry", isInOptInCountry}, {"given", isConsentGiven}});
    });
    _plugin.Method("EnableTestMode", [this](bool isEnabled) {
        _network.Record("EnableTestMode", {{"enabled", isEnabled}});
        _isTestMode = isEnabled;
    });
    _plugin.Method("SetAudioMuted", [this](bool isMuted) {
        _network.Record("SetAudioMuted", {{"muted", isMuted}});
        // FullscreenSlot copies this when an ad starts to play; a change after that counts from
        // the next ad.
        _network.IsMuted = isMuted;
    });
}

void AdsPlugin::Initialize(const Platform::JavaObject&, const std::string& configJson,
                           const Platform::JavaObject& listener) {
    Json config = ParseJson(configJson);
    // Has to come before Record, which writes the whole config to the journal.
    config.erase("mediationKey");  // a secret, and nothing here checks it
    _network.Record("Initialize", config);
    _listener = listener;
    _tasks.Start(Start(std::move(config)));
}

// An empty error in the callback stands for success. On failure the task ends with _mediationName
// still empty, so no slot loads and AdapterStatus stays empty.
Task<> AdsPlugin::Start(Json config) {
    co_await WaitRealSeconds(StartingSeconds);
    const std::string name = config.value("mediationName", "");
    std::string error;
    if (!_adapters.contains(name)) error = fmt::format("No adapter is registered for {}.", Log::Quote(name));
    // Comes second so that the profile's failure replaces the message about a missing adapter.
    if (_network.Behaviour.Failure == AdFailure::FailsToInitialize) error = "The ad network did not start.";
    _network.Answer(_listener, "onMediationInitializedCallback", error);
    if (!error.empty()) co_return;

    _mediationName = name;
    // Without fill the initialization still counts as successful: the app has had its empty error
    // and AdapterStatus says "no fill", but no slot starts to load.
    if (!_network.HasFill()) co_return;
    // A config without this key gives 0, and then the banner and the rectangle each keep their
    // first ad.
    const double refreshSeconds = config.value("bannerRefreshInSeconds", 0.0);
    if (_allowed.Banner) _banner.StartLoading(refreshSeconds);
    if (_allowed.Mrec) _mrec.StartLoading(refreshSeconds);
    if (_allowed.Interstitial) _interstitial.StartLoading();
    if (_allowed.Rewarded) _rewarded.StartLoading();
}

std::string AdsPlugin::AdapterStatus() const {
    if (_mediationName.empty()) return {};
    return fmt::format("{}: {}", AdNetwork::AdapterClass, _network.HasFill() ? "ready" : "no fill");
}

void AdsPlugin::OpenDebugInspector() {
    _network.Record("OpenDebugInspector");
    if (_mediationName.empty()) {
        _network.Answer(_listener, "onAdInspectorFailedToOpenCallback", "The ad network is not initialized.");
        return;
    }
    std::string report =
        fmt::format("Mediation: {}\nTest mode: {}\n{}\n", _mediationName, _isTestMode ? "on" : "off", AdapterStatus());
    // A full-screen slot is listed as not loaded from the moment its ad starts to play until the
    // next load ends, because Play takes the creative.
    for (const AdSlot* slot : std::initializer_list<const AdSlot*>{&_banner, &_mrec, &_interstitial, &_rewarded}) {
        report += fmt::format("\n{}: {}", slot->Name(), slot->IsLoaded() ? "loaded" : "not loaded");
    }
    _network.Device.Dialogs.Show({.Title = "Ad inspector", .Message = report, .Buttons = {{"Close"}}});
}

}  // namespace Desktop
