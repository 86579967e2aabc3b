/*
 * Reads the experiment's variant from the remote settings, sends it as a user property and queues
 * an event when it differs from the last one. The constructor loads the stored variant, makes one
 * reading and then follows later fetches. A coroutine drains the queue once the provider is ready,
 * storing each variant along with sending its event. `_lastVariant` therefore runs ahead of the
 * store: it changes when a variant is queued, not when it is reported.
 */
#include "analytics/variation/RemoteConfigVariation.h"

#include <algorithm>

#include "base/text/Format.h"
#include "base/text/Unicode.h"
#include "engine/storage/MarkThenDo.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/contracts/firebase/FirebaseResponses.h"

namespace Tessora::AnalyticsSystem {

using namespace TessoraCore::Analytics;
using TessoraCore::Firebase::FirebaseProviderReady;

// `_remoteConfig` has to stay declared before `_lastVariant`, since `LoadVariant` may read the
// remote settings while the members are still being initialized.
RemoteConfigVariation::RemoteConfigVariation(TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
                                             TessoraCore::Mediator::IMediator& mediator)
    : _remoteConfig(remoteConfig), _mediator(mediator), _lastVariant(LoadVariant()) {
    UpdateVariationAsync();
    remoteConfig.OnConfigFetched().Add(this, &RemoteConfigVariation::UpdateVariationAsync);
}

namespace {

/// A variant as the remote settings give it and the event's name can carry it: text, and no control characters.
bool IsVariant(std::string_view text) {
    // "rcid_" takes five units, so a variant of 35 makes a name of 40. A character outside the
    // basic plane, such as an emoji, counts as two.
    if (text.empty() || Utf16Length(text) > RemoteConfigVariation::VariantMaxLength) return false;
    return std::ranges::none_of(DecodeUtf8(text), [](char32_t c) { return c < 0x20 || c == ReplacementCharacter; });
}

}  // namespace

std::optional<std::string> RemoteConfigVariation::LoadVariant() const {
    std::string stored = PreferenceStore::GetString(DataKey);
    const bool isThere = PreferenceStore::HasKey(DataKey);
    const bool isRead = isThere && PreferenceStore::HoldsText(DataKey) && IsVariant(stored);
    if (isRead) return stored;
    // If the missing or unreadable mark does not count as set, the result is empty and the first
    // reading is reported. If it does, the present variant is stored as though reported, and the
    // constructor's reading then finds no change.
    if (!CountsAsSet(DataKey, isThere ? StoredMark::Unreadable : StoredMark::Unset, "reporting the variant of now")) {
        return std::nullopt;
    }
    std::string variant = ReadVariant();
    SaveVariant(variant);
    return variant;
}

void RemoteConfigVariation::SaveVariant(std::string_view variant) {
    PreferenceStore::SetString(DataKey, variant);
}

std::string RemoteConfigVariation::BuildEventName(std::string_view variant) {
    return Format("{0}_{1}", EventKey, variant);
}

std::string RemoteConfigVariation::ReadVariant() const {
    const std::string variant = _remoteConfig.GetString(RemoteConfigKey);
    return variant.empty() ? std::string(EventValueDefault) : variant;
}

void RemoteConfigVariation::UpdateVariationAsync() {
    const std::string variant = ReadVariant();
    _mediator.Send(UserProperty(std::string(VariationUserProperty), BuildEventName(variant)));
    // An empty `_lastVariant` equals no text, so without a stored variant even the default "0" is
    // reported, as rcid_0.
    if (variant == _lastVariant) return;

    _lastVariant = variant;
    _unreported.push_back(variant);
    // A run still under way picks up the new variant in its own loop. A second one beside it could
    // send the events out of order.
    if (_reporting.IsDone()) _reporting = ReportVariants();
}

Task<> RemoteConfigVariation::ReportVariants() {
    co_await _mediator.Request<FirebaseProviderReady>();
    // One at a time: a listener may bring yet another variant, which goes after this one.
    while (!_unreported.empty()) {
        // Copied and taken out before the wait below: a reading made meanwhile may append to the
        // vector and move its elements, which would break a reference into it.
        const std::string variant = _unreported.front();
        _unreported.erase(_unreported.begin());
        // A run that cannot keep the mark sends none.
        if (!co_await MarkThenDo([&variant] { SaveVariant(variant); },
                                 [this, &variant] {
                                     _mediator.Send(AnalyticsEvent(BuildEventName(variant), TargetProviders::Firebase));
                                 })) {
            co_return;
        }
    }
}

}  // namespace Tessora::AnalyticsSystem
