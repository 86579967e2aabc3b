/*
 * Answers the Java calls of a consent plug-in from a small saved state: whether the info update
 * has succeeded, the player's answer, and the test switch. The status is not stored but worked out
 * at each call from that state and the device's country. Requests that stand for network traffic
 * go through `ReachServer`, which waits for the configured reply and then updates the state or
 * shows a dialog. Both forms save their answer through `Store`, and do so before the listener
 * hears of it.
 */
#include "desktop/android/UmpConsent.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "base/text/Strings.h"
#include "engine/app/Application.h"
#include "engine/tasks/TaskScope.h"
#include "kit/Surfaces.h"

namespace Desktop {
namespace {

constexpr std::string_view Service = "consent_platform";
constexpr std::string_view Region =
    "AT BE BG CH CY CZ DE DK EE ES FI FR GB GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";
constexpr const char* WhereKept =
    "Nothing leaves this computer: your choice is kept in device/consent.json, in the game's data folder.";

bool IsInRegion(std::string_view country) {
    // Whole codes are compared, since a search in the text itself would also find pieces such as
    // "T B". The match is exact: "FR" is found, while "fr" and an empty country are not.
    const auto countries = Split(Region, ' ');
    return std::ranges::find(countries, country) != countries.end();
}

}  // namespace

UmpConsent::UmpConsent(const Device& device, Behaviour behaviour)
    : _device(device), _behaviour(behaviour), _state(device.Folder, DataFolder::ConsentFile) {
    // These names and signatures are what Java calls, and the bindings keep `this`, so the object
    // has to stay where it is for as long as they can be called.
    device.Java.Class("com.trelvok.android.umpconsent.UmpConsent")
        .Method("requestConsentInfoUpdate", this, &UmpConsent::RequestConsentInfoUpdate)
        .Method("showPrivacyOptionsForm", this, &UmpConsent::ShowPrivacyOptionsForm)
        .Method("loadAndShowConsentFormIfRequired", this, &UmpConsent::LoadAndShowConsentFormIfRequired)
        .Method("arePrivacyOptionsRequired", this, &UmpConsent::ArePrivacyOptionsRequired)
        .Method("canRequestAds", this, &UmpConsent::CanRequestAds)
        .Method("reset", this, &UmpConsent::Reset)
        .Method("setTestDevice", this, &UmpConsent::SetTestDevice)
        .Method("isTestDeviceEnabled", [this] { return _state->IsTestDevice; })
        .Method("getConsentStatus", this, &UmpConsent::GetConsentStatus);
}

// The order of the tests matters: without info even a device outside the region is Unknown.
// Obtained means that an answer was given, not that it was yes.
UmpConsent::Status UmpConsent::GetConsentStatus() const {
    if (!_state->HasInfo) return Status::Unknown;
    if (!ArePrivacyOptionsRequired()) return Status::NotRequired;
    return _state->HasConsented.has_value() ? Status::Obtained : Status::Required;
}

bool UmpConsent::ArePrivacyOptionsRequired() const {
    return _state->IsTestDevice || IsInRegion(_device.Profile.Country);
}

bool UmpConsent::CanRequestAds() const {
    // With info, country "FR" and a stored refusal, the status is Obtained, yet this gives false.
    // With no answer stored, `value_or` makes it false as well.
    return GetConsentStatus() == Status::NotRequired || _state->HasConsented.value_or(false);
}

void UmpConsent::Reset() {
    _device.Journal.Record(Service, "reset");
    // The test switch is the device's setup and not the player's answer, so it is carried over.
    // The rest falls back to its defaults, and the status is Unknown until the next info update or
    // answer.
    _state.Change([](State& state) { state = {.IsTestDevice = state.IsTestDevice}; });
}

void UmpConsent::SetTestDevice(bool isTestDevice) {
    _device.Journal.Record(Service, "set_test_device", {{"enabled", isTestDevice}});
    _state.Change([isTestDevice](State& state) { state.IsTestDevice = isTestDevice; });
}

void UmpConsent::RequestConsentInfoUpdate(Listener listener) {
    _device.Journal.Record(Service, "request_info_update");
    ReachServer(_behaviour.InfoUpdate, listener, "onInfoUpdateFailure", [this, listener] {
        // Saved once and before the success callback, so that a listener that asks for the status
        // at once no longer gets Unknown.
        if (!_state->HasInfo) _state.Change([](State& state) { state.HasInfo = true; });
        _device.Java.Answer(listener, "onInfoUpdateSuccess");
    });
}

void UmpConsent::LoadAndShowConsentFormIfRequired(Listener listener) {
    _device.Journal.Record(Service, "show_form_if_required");
    // Unknown ends here too: without an earlier info update no form appears, and the listener
    // still hears of success.
    if (GetConsentStatus() != Status::Required) {
        _device.Java.Answer(listener, "onLoadAndShowSuccess");
        return;
    }
    ReachServer(_behaviour.ConsentForm, listener, "onLoadAndShowFailure",
                [this, listener] { _device.Dialogs.Show(ConsentForm(listener)); });
}

void UmpConsent::ShowPrivacyOptionsForm(Listener listener) {
    _device.Journal.Record(Service, "show_privacy_options");
    // This asks about the region alone, so the form can open before any info update and after an
    // answer was given.
    if (!ArePrivacyOptionsRequired()) {
        _device.Java.Answer(listener, "onShowFormFailure", "There are no privacy options in this region.");
        return;
    }
    ReachServer(_behaviour.PrivacyOptionsForm, listener, "onShowFormFailure",
                [this, listener] { _device.Dialogs.Show(PrivacyOptionsForm(listener)); });
}

void UmpConsent::ReachServer(Reply reply, Listener listener, const char* failure,
                             std::function<void()> onReached) const {
    // The wait outlasts the caller's frame, so the task captures copies, of the listener too,
    // although it came as a reference. `failure` is copied as a bare pointer: pass a literal, as
    // the callers do.
    TaskScope::App().Start([this, reply, listener, failure, onReached = std::move(onReached)]() -> Task<> {
        try {
            co_await AwaitServer(reply);
            // It runs inside the `try`, so a `ServiceError` that it throws reaches the listener as
            // a failure too.
            onReached();
        } catch (const ServiceError& error) {
            _device.Java.Answer(listener, failure, error.what());
        }
    });
}

Dialog UmpConsent::ConsentForm(Listener listener) {
    // Makes the handler of one button for the given answer. A refusal also ends in success, as the
    // callback says that the form is done and not what was chosen.
    const auto answering = [this, listener](bool hasConsented) {
        return [this, listener, hasConsented] {
            Store(hasConsented);
            _device.Java.Answer(listener, "onLoadAndShowSuccess");
        };
    };
    return {
        .Title = "Ads and your data",
        .Message = fmt::format("May {} and its advertising partners use your device's identifiers and the way you play "
                               "to choose and measure ads? The game is the same either way, and you can change your "
                               "mind in its settings.",
                               Application::Facts().ProductName),
        .Footnote = WhereKept,
        .Buttons = {{"Consent", answering(true)}, {"Do not consent", answering(false)}},
        .IsCancellable = false,
    };
}

Dialog UmpConsent::PrivacyOptionsForm(Listener listener) {
    // A draft that the switch and the Save button share. It is on the heap because both handlers
    // run after this function has returned. With no answer stored it starts as off, and saving it
    // untouched records a refusal.
    const auto choice = std::make_shared<bool>(_state->HasConsented.value_or(false));
    const auto addSwitch = [this, listener, choice](SceneObject& column) {
        Toggle& toggle = Kit::AddSwitchRow(Kit::AddSection(column), "Personalised ads", *choice);
        toggle.OnValueChanged.Add([choice](bool isOn) { *choice = isOn; });
        _device.Java.Answer(listener, "onShowFormAppeared");
    };
    // Save, Cancel and the back button all end here, so the listener gets its answer on each way
    // out; Save alone stores the draft first.
    const auto close = [this, listener] { _device.Java.Answer(listener, "onShowFormSuccess"); };
    const auto save = [this, choice, close] {
        Store(*choice);
        close();
    };
    return {
        .Title = "Privacy options",
        .Message = "Choose whether your data may be used to choose and measure ads.",
        .AddContent = addSwitch,
        .Footnote = WhereKept,
        .Buttons = {{"Save", save}, {"Cancel", close}},
        .OnBack = close,
    };
}

void UmpConsent::Store(bool hasConsented) {
    _device.Journal.Record(Service, "answer", {{"consent", hasConsented}});
    _state.Change([hasConsented](State& state) {
        // The privacy options may be answered before any info update, and without this the status
        // would stay Unknown despite the answer.
        state.HasInfo = true;
        state.HasConsented = hasConsented;
    });
}

}  // namespace Desktop
