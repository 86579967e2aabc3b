/*
 * Counts what the player does and sends a named event once when a remotely configured rule over
 * those counts is met. Counts, waiting names and names already fired live in one stored record,
 * while the rules still open live in the configuration. CheckTriggers moves the names of met rules
 * to the waiting list and saves. SendOnceMarked then marks them as fired, saves again and sends
 * them over the bus. Checks follow rounds, session starts and new remote rules, and also run at an
 * interval while the app has focus.
 */
#include "analytics/customevents/CustomEventLib.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "analytics/customevents/InvalidDataFixer.h"
#include "analytics/customevents/PlaytimeTracker.h"
#include "base/Log.h"
#include "base/Maths.h"
#include "base/text/Unicode.h"
#include "core/storage/DataCache.h"
#include "engine/app/Application.h"
#include "engine/storage/MarkThenDo.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Clock.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

namespace Tessora::CustomEvents {

using namespace TessoraCore::Analytics;
using namespace TessoraCore::Firebase::RemoteConfig;
using TessoraCore::Mediator::IMediator;
using TessoraCore::Mediator::MediatorExtensions;

namespace {

bool IsListed(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

CustomEventLib::CustomEventLib(IRemoteConfig& remoteConfig, IMediator& mediator,
                               Modules::Advertisement::AdsStats& adsStats)
    : _adsStats(adsStats), _mediator(mediator) {
    // The record must be loaded before the remote hook, because ApplyRemoteConfig reads it, saves
    // it and checks rules against it.
    LoadData();
    RemoteConfigExtensions::ExecuteAndHook<CustomEventsRcData>(remoteConfig, CustomEventsRcData::RemoteConfigKey,
                                                               {this, &CustomEventLib::ApplyRemoteConfig}, "CEL");
    CountRounds();
    StartTracker();
    MediatorExtensions::LogCrashlytics(_mediator, "Cel init");
    CountSessionStart();
}

std::string CustomEventLib::ValidateConditionName(std::string_view name) {
    // A name of exactly RuleNameMaxLength units stays whole, but one that is a single unit longer
    // is cut to RuleNameMaxLength - 1.
    return Utf16Length(name) <= RuleNameMaxLength ? std::string(name) : TruncateUtf16(name, RuleNameMaxLength - 1);
}

std::optional<int> CustomEventLib::GetStoredVersion() {
    return PreferenceStore::FindInt(VersionPrefs, {.Min = 0});
}

void CustomEventLib::SaveData(const Record& record) {
    PreferenceStore::SetInt(VersionPrefs, CurrentVersion);
    DataCache::SaveData(DataKey, record);
}

int CustomEventLib::NumDaysSinceInstallation() const {
    // Counted to the latest time that a session has seen, so that a clock set back makes no player newer than they
    // were, and none newer than new.
    const DateTime latest = std::max(Clock::UtcNow(), _data.DailySessionTimeStamp);
    // Installed on the 10th, last session on the 15th, clock now set back to the 12th: the 15th is
    // used and gives 5 days. A latest time before the installation gives 0.
    return std::max(0, (latest - _data.InstalationDate).Days());
}

float CustomEventLib::InterstitialRatio() const {
    return _adsStats.GetSuccessShowRatioOfAdType(TessoraCore::Ads::Types::AdType::Interstitial);
}

void CustomEventLib::CheckTriggers() {
    // Rules that have already fired are dropped first, so the loop below checks only those still
    // open.
    DropFiredRules();
    bool wasAnyMet = false;
    for (const ComposedRule& rule : _configuration.Conditions) {
        if (!rule.Check(*this)) continue;
        wasAnyMet = true;
        if (!IsListed(_data.WaitingToBeSentEvents, rule.Name)) _data.WaitingToBeSentEvents.push_back(rule.Name);
    }
    if (wasAnyMet) {
        // The waiting names are stored before anything is sent, so that a launch that ends here
        // still owes them to the next one.
        Save();
        DropFiredRules();
    }
    // Runs even if no rule was met now, which is how names left waiting by an earlier launch get
    // sent.
    SendWaitingEvents();
}

void CustomEventLib::IncreaseEventInternal(CustomEventTrigger trigger, int amount, bool check) {
    // The sum stops at the limit of its type instead of wrapping round, so a huge count cannot
    // turn negative and undo a rule.
    _data.Events.insert_or_assign(trigger, SaturatingAdd(CountOf(trigger), amount));
    Save();
    if (check) CheckTriggers();
}

void CustomEventLib::IncreasePlaytime(int seconds) {
    const auto trigger = CustomEventTrigger::SecondsPlayed;
    _data.Events.insert_or_assign(trigger, SaturatingAdd(CountOf(trigger), seconds));
    // Playtime alone does not write the record each time. It is kept in memory until a pause, a
    // write of the preferences or another save.
    _isPlaytimeUnsaved = true;
}

void CustomEventLib::SavePlaytime() {
    if (_isPlaytimeUnsaved) Save();
}

void CustomEventLib::OnPauseChanged(bool isPaused) {
    if (isPaused) SavePlaytime();
}

void CustomEventLib::ClearData() {
    // Rules already dropped from the configuration do not come back with this. They are open again
    // only when ApplyRemoteConfig brings a new list.
    _data = Record();
    Save();
}

std::int64_t CustomEventLib::CountOf(CustomEventTrigger trigger) const {
    const auto found = _data.Events.find(trigger);
    return found == _data.Events.end() ? 0 : found->second;
}

void CustomEventLib::LoadData() {
    auto fixed = Modules::CustomEventLib::InvalidDataFixer::FixData(DataKey, _mediator);
    _data = std::move(fixed.Record);
    _hasLostFired = fixed.HasLostFired;
}

void CustomEventLib::CountKnownRulesAsFired() {
    // Fails safe: a rule that may have fired before is not sent again. What is still waiting is owed, and goes.
    int counted = 0;
    // With five differently named rules, of which one is waiting and one has fired, three are
    // added and logged as counted.
    for (const ComposedRule& rule : _configuration.Conditions) {
        if (IsListed(_data.WaitingToBeSentEvents, rule.Name) || IsListed(_data.TriggeredConditions, rule.Name))
            continue;
        _data.TriggeredConditions.push_back(rule.Name);
        ++counted;
    }
    _hasLostFired = false;
    Log::Warning("[CEL] The stored rules already fired could not be read; the {0} other rules known count as fired.",
                 counted);
}

void CustomEventLib::ApplyRemoteConfig(const CustomEventsRcData& configuration) {
    _configuration = configuration;
    // Names are cut before any comparison, since the record holds them in their cut form.
    for (ComposedRule& rule : _configuration.Conditions) rule.Name = ValidateConditionName(rule.Name);
    // Only a record that was found shows which rules exist. Until one comes the flag stays set,
    // and this must happen before CheckTriggers could fire those rules again.
    if (_hasLostFired && _configuration.WasFound) CountKnownRulesAsFired();
    Save();
    CheckTriggers();
}

void CustomEventLib::CountRounds() {
    // The names are crossed, and stored records and remote rules rely on it.
    _mediator.Listen(this,
                     [this](const RoundStarted&) { IncreaseEventInternal(CustomEventTrigger::EndGame, 1, true); });
    _mediator.Listen(this,
                     [this](const RoundFinished&) { IncreaseEventInternal(CustomEventTrigger::StartGame, 1, true); });
}

void CustomEventLib::StartTracker() {
    SceneObject& object = SceneObject::Create("CustomEventLib - ValueTracker");
    object.KeepAcrossScenes();
    auto& tracker = object.Add<PlaytimeTracker>();
    tracker.Initialize({this, &CustomEventLib::IncreasePlaytime});
    PreferenceStore::Writing().Add(this, &CustomEventLib::SavePlaytime);
    Application::Events().PauseChanged.Add(this, &CustomEventLib::OnPauseChanged);
    // The check runs on the tracker, whose object is kept across scenes, so a scene change does
    // not end it.
    tracker.StartRoutine(CheckPeriodically());
}

Task<> CustomEventLib::CheckPeriodically() {
    while (true) {
        co_await WaitRealSeconds(CheckTriggersIntervalSeconds);
        // Without focus this turn is skipped, and the next chance comes a whole interval later.
        if (Application::HasFocus()) CheckTriggers();
    }
}

void CustomEventLib::CountSessionStart() {
    const DateTime now = Clock::UtcNow();
    // A clock set back brings no new day.
    if (now.Date() > _data.DailySessionTimeStamp.Date()) {
        // Days are UTC dates: sessions at 23:50 and 00:10 count as two days. The time stamp is set
        // before the count, so that the save within the count stores both.
        _data.DailySessionTimeStamp = now;
        IncreaseEventInternal(CustomEventTrigger::DailySession, 1, true);
    }
    IncreaseEventInternal(CustomEventTrigger::StartSession, 1, true);
}

void CustomEventLib::DropFiredRules() {
    // Erases from the list in memory, so this must not be called from inside a loop over the
    // conditions.
    std::erase_if(_configuration.Conditions, [this](const ComposedRule& rule) {
        return IsListed(_data.WaitingToBeSentEvents, rule.Name) || IsListed(_data.TriggeredConditions, rule.Name);
    });
}

void CustomEventLib::SendWaitingEvents() {
    // While a pass is running no second one starts. The running pass finds the new names itself,
    // as it loops until nothing is waiting.
    if (!_data.WaitingToBeSentEvents.empty() && _sending.IsDone()) _sending = SendOnceMarked();
}

Task<> CustomEventLib::SendOnceMarked() {
    // One pass at a time: a listener may count something, and so bring more, which are marked once this pass is sent.
    std::vector<std::pair<std::string, Owed>> due;
    while (!_data.WaitingToBeSentEvents.empty()) {
        // When this gives false the pass ends, and whatever is still waiting is left to a later
        // call of SendWaitingEvents.
        if (!co_await MarkThenDo([this, &due] { due = MarkWaitingAsSent(); }, [this, &due] { SendDue(due); })) {
            co_return;
        }
    }
}

std::vector<std::pair<std::string, CustomEventLib::Owed>> CustomEventLib::MarkWaitingAsSent() {
    std::vector<std::pair<std::string, Owed>> due;
    // Each event's debt is settled before any is sent: a listener may count something, and so start another pass.
    for (std::string& name : std::exchange(_data.WaitingToBeSentEvents, {})) {
        // A waiting name that has fired before is owed to Firebase alone. A new one is owed to
        // every service and joins the fired list here, so the same name twice in one pass gets the
        // full send only once.
        const Owed owed = IsListed(_data.TriggeredConditions, name) ? Owed::AnalyticsOnly : Owed::EveryService;
        if (owed == Owed::EveryService) _data.TriggeredConditions.push_back(name);
        due.emplace_back(std::move(name), owed);
    }
    // Saved before the send, so a launch cut off in between loses these events rather than
    // repeating them.
    Save();
    return due;
}

void CustomEventLib::SendDue(const std::vector<std::pair<std::string, Owed>>& due) {
    for (const auto& [name, owed] : due) {
        // Each name has its own try, so one that fails does not hold back the rest. It is already
        // marked as sent and is not tried again.
        try {
            SendAnalyticsEvent(name);
            if (owed == Owed::EveryService) {
                _mediator.Send(AnalyticsEvent(name, TargetProviders::Facebook | TargetProviders::AppsFlyer));
            }
        } catch (const std::exception& error) {
            Log::Error("[CEL] F. e {}", Log::Quote(name));
            Log::Exception(error);
        }
    }
}

void CustomEventLib::SendAnalyticsEvent(const std::string& name) {
    std::vector<TsParameter> parameters;
    // The value is the one at the time of sending, which can be later than when the rule was met.
    // Only the Firebase event carries it.
    if (_configuration.ShouldSendLtvParam) parameters = {{"value", CumulativeLtv()}, {"currency", "USD"}};
    _mediator.Send(AnalyticsEvent(name, TargetProviders::Firebase, std::move(parameters)));
}

}  // namespace Tessora::CustomEvents
