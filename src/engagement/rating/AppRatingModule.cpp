/*
 * Counts rating checks and, once enough have passed, lets the controller decide whether the view
 * is shown. A check comes from the distraction queue or, when handled manually, from TriggerEvent,
 * and the stored record can end it early. Answers from the view and the popup come back through
 * handlers that change the record on the main thread and save it. The controller keeps a record of
 * its own, which SaveData writes along with this one.
 */
#include "engagement/rating/AppRatingModule.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "base/Maths.h"
#include "core/storage/DataCache.h"
#include "core/storage/StoredRecords.h"
#include "core/threading/ThreadManager.h"
#include "engagement/rating/AppRatingController.h"
#include "engagement/rating/popups/AppRatingPopups.h"
#include "engine/app/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"
#include "framework/distractions/IUserDistractions.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::AppRating {

using namespace TessoraCore;
using CoreConfigurations::CoreConfiguration;
using Firebase::RemoteConfig::RemoteConfigExtensions;

namespace {

AppRatingView& CreateView(const std::string& templatePath) {
    SceneObject& object = SceneObject::Instantiate(templatePath, Scenes::FindTemplate(templatePath));
    // The controller is given this one view when it is built and keeps using it, so the object
    // must survive scene changes.
    object.KeepAcrossScenes();
    return object.Get<AppRatingView>();
}

/// A stored number that is no date counts as long ago.
bool IsOlderThan(std::int64_t binaryDate, int days) {
    try {
        return (Clock::LocalNow() - DateTime::FromBinary(binaryDate)).TotalDays() > days;
    } catch (const std::out_of_range&) {
        return true;
    }
}

}  // namespace

AppRatingModule::AppRatingModule(Configuration::IConfigurationManager& configurations,
                                 Firebase::RemoteConfig::IRemoteConfig& remoteConfig, Mediator::IMediator& mediator)
    : _config(configurations.Get<AppRatingConfiguration>()),
      _data(Storage::LoadOrEmpty<StoredData>(mediator, DataPrefsKey)) {
    const auto& core = configurations.Get<CoreConfiguration>();
    // Five stars in the view and a rating in the popup end in the same flag.
    const Handler<> onRated(this, &AppRatingModule::CustomPopupOnRated);
    _appRatingController =
        std::make_unique<AppRatingController>(CreateView(_config.AppRatingViewTemplate), onRated, core, mediator);
    // Comes after the controller is built, since ApplyRemoteConfig passes the record on to it.
    RemoteConfigExtensions::ExecuteAndHook<AppRatingConfigData>(
        remoteConfig, AppRatingConfigData::RemoteConfigKey, {this, &AppRatingModule::ApplyRemoteConfig}, "AppRating");

    _popup = AppRatingPopupFactory::CreateImplementation(core);
    if (auto* answering = dynamic_cast<IAppRatingCustomPopup*>(_popup.get())) {
        answering->OnRated.Add(onRated);
        answering->OnNeverRemind.Add(this, &AppRatingModule::PopupOnNeverRemind);
        answering->OnRemindMeLater.Add(this, &AppRatingModule::PopupOnRemindMeLater);
    }

    if (_config.IsHandledManually) return;
    Services::UserDistractions()->EnqueueDistraction(
        {this, &AppRatingModule::TryShowAppRatingPopup, "TryShowAppRatingPopup"}, 0);
}

// Defined here, where the controller and the popup are complete types, as unique_ptr needs them to
// be for deletion.
AppRatingModule::~AppRatingModule() = default;

void AppRatingModule::TriggerEvent() {
    if (_config.IsHandledManually) {
        TryShowAppRatingPopup();
    } else {
        Log::Error("AppRating popup set to be handled automatically, but event triggered manually.");
    }
}

void AppRatingModule::PassGamePromotionPopup(std::function<void()> showPromotion) {
    _appRatingController->PassAction(std::move(showPromotion));
}

bool AppRatingModule::TryShowFakeAppRating() {
    if (_data.RateClicked) {
        // A player who has already rated does not get the in-game view from this method. On iPhone
        // the native popup takes its place, and the result is still false.
        if (Application::Facts().Platform == RuntimePlatform::IPhone) ShowNativeRatingPopup();
        return false;
    }
    if (!_appRatingController->IsAllowedToReshowAppRating()) return false;
    ShowFakeAppRating();
    return true;
}

void AppRatingModule::ShowFakeAppRating() {
    _appRatingController->ShowInGameFakeAppRating();
}

void AppRatingModule::SaveData() {
    ::DataCache::SaveData(DataPrefsKey, _data);
    // Second, because the controller ends by writing all preferences to the disk, and this record
    // is to be among them.
    _appRatingController->SaveData();
}

void AppRatingModule::ShowNativeRatingPopup() {
    _popup->ShowRatingPopup();
}

bool AppRatingModule::TryShowAppRatingPopup() {
    // Before the count, so a refusal for good also stops the counting.
    if (_data.DontShow) return false;
    IncreaseEventCount();
    if (_data.DateFirstLaunched == 0) _data.DateFirstLaunched = Clock::LocalNow().ToBinary();

    if (IsTimeToAsk()) return TryShowFakeAppRating();
    SaveData();
    return false;
}

void AppRatingModule::IncreaseEventCount() {
    // Stays at the largest int instead of overflowing.
    _data.EventCount = SaturatingAdd(_data.EventCount, 1);
}

bool AppRatingModule::IsTimeToAsk() const {
    // The count must exceed 10, so from 0 the eleventh check is the first that can pass. Each date
    // must be more than its number of days old: a reminder pressed exactly one day ago still holds
    // the view back, while 0 means that none was pressed.
    return Application::Reachability() != NetworkReachability::NotReachable && _data.EventCount > MinEvents &&
           IsOlderThan(_data.DateFirstLaunched, MinDays) &&
           (_data.DateReminderPressed == 0 || IsOlderThan(_data.DateReminderPressed, CooldownDays));
}

void AppRatingModule::ApplyRemoteConfig(const AppRatingConfigData& record) {
    _appRatingConfigData = record;
    // Without a found record, the controller keeps the interval it has, which is 7 days at first.
    if (record.WasFound) _appRatingController->ApplyRemoteConfig(record);
}

void AppRatingModule::CustomPopupOnRated() {
    RecordOnMainThread([](StoredData& data) { data.RateClicked = true; });
}

void AppRatingModule::PopupOnRemindMeLater() {
    RecordOnMainThread([](StoredData& data) { data.DateReminderPressed = Clock::LocalNow().ToBinary(); });
}

void AppRatingModule::PopupOnNeverRemind() {
    RecordOnMainThread([](StoredData& data) { data.DontShow = true; });
}

void AppRatingModule::RecordOnMainThread(void (*change)(StoredData&)) {
    // The module may be gone by the time this runs, so it is reached through a handle that is
    // tested first.
    TessoraCore::Utilities::Threading::ThreadManager::Instance().RunOnMainThread([self = Handle(this), change] {
        if (!self) return;
        change(self->_data);
        self->SaveData();
    });
}

}  // namespace Tessora::Modules::AppRating
