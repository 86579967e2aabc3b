// The module that counts the player's activity, and sends a remote rule's event when the counts first meet the rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/statistics/AdsStats.h"
#include "analytics/customevents/rules/CustomEventsRcData.h"
#include "engine/tasks/Task.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/customevents/Data.h"
#include "framework/contracts/customevents/ICustomEventLib.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace Tessora::CustomEvents {

using TessoraCore::CustomEventsLib::CustomEventTrigger;

class CustomEventLib final : public ICustomEventLib, public Trackable {
public:
    using Record = TessoraCore::CustomEventsLib::Data;

    static constexpr int CurrentVersion = 1;
    static constexpr int CheckTriggersIntervalSeconds = 60;
    static constexpr std::size_t RuleNameMaxLength = 40;
    static constexpr std::string_view VersionPrefs = "custom_event_lib_version";
    static constexpr std::string_view DataKey = "custom_event_lib_data";

    CustomEventLib(TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
                   TessoraCore::Mediator::IMediator& mediator, Modules::Advertisement::AdsStats& adsStats);

    /// A name that is too long is cut to one less than the limit.
    static std::string ValidateConditionName(std::string_view name);
    static std::optional<int> GetStoredVersion();
    static void SaveData(const Record& record);

    int NumDaysSinceInstallation() const override;
    std::int64_t TotalDailySessions() const override { return CountOf(CustomEventTrigger::DailySession); }
    std::int64_t TotalMinutesPlayed() const override { return CountOf(CustomEventTrigger::SecondsPlayed) / 60; }
    std::int64_t NumSessionsPlayedSinceInstallation() const override {
        return CountOf(CustomEventTrigger::StartSession);
    }
    std::int64_t TotalStartGame() const override { return CountOf(CustomEventTrigger::StartGame); }
    std::int64_t TotalEndGame() const override { return CountOf(CustomEventTrigger::EndGame); }
    float InterstitialRatio() const override;
    float AllAdsRatio() const override { return _adsStats.GetSuccessShowRatioOfAllAds(); }
    std::int64_t CumulativeLtv() const override { return _adsStats.CumulativeLtv(); }
    std::string DataId() const override { return std::string(DataKey); }

    const Record& Data() const { return _data; }
    /// Whoever changes the record saves it.
    Record& Data() { return _data; }
    /// The rules in force, less those that have fired.
    const CustomEventsRcData& Configuration() const { return _configuration; }

    /// Sends the events of each rule that is now met.
    void CheckTriggers();
    /// Saves the new count and, with `check`, checks the rules.
    void IncreaseEventInternal(CustomEventTrigger trigger, int amount, bool check);
    /// Play time changes every few seconds, at rest too, so it is not worth a write of its own: it goes with the
    /// store's next write, and at every pause.
    void IncreasePlaytime(int seconds);
    /// Rules that have fired stay out until the remote settings are next applied.
    void ClearData();
    void Save() const {
        SaveData(_data);
        _isPlaytimeUnsaved = false;
    }

private:
    std::int64_t CountOf(CustomEventTrigger trigger) const;
    void LoadData();
    /// For a record whose list of rules already fired was lost: the first rules that are known then count as fired.
    void CountKnownRulesAsFired();
    void ApplyRemoteConfig(const CustomEventsRcData& configuration);
    void CountRounds();
    void StartTracker();
    void SavePlaytime();
    void OnPauseChanged(bool isPaused);
    Task<> CheckPeriodically();
    void CountSessionStart();
    void DropFiredRules();
    /// What a met rule still owes. A rule that is both fired and waiting, as an earlier version could leave it, owes
    /// the analytics service only.
    enum class Owed { EveryService, AnalyticsOnly };

    /// Every service's copy goes as soon as the marks are on disk: each provider keeps what it hears until its service
    /// may have it, so none waits here for a service, and none for a service that is switched off.
    void SendWaitingEvents();
    Task<> SendOnceMarked();
    /// Moves the waiting events to those sent, and gives what each still owes.
    std::vector<std::pair<std::string, Owed>> MarkWaitingAsSent();
    void SendDue(const std::vector<std::pair<std::string, Owed>>& due);
    void SendAnalyticsEvent(const std::string& name);

    Record _data;
    CustomEventsRcData _configuration;
    const Modules::Advertisement::AdsStats& _adsStats;
    TessoraCore::Mediator::IMediator& _mediator;
    mutable bool _isPlaytimeUnsaved = false;
    bool _hasLostFired = false;
    Task<> _sending;
};

}  // namespace Tessora::CustomEvents
