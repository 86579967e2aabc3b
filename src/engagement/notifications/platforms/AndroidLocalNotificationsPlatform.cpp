/*
 * Ties the system's notification service to the wait for the permission. Initialize makes the
 * channel at once when there is nothing to ask, and otherwise loads the count of rounds and the
 * date of the last request. RequestNotificationPermissionAsync hands out a task, and
 * TryShowNotificationRequest, reached through the distraction queue or TriggerEvent, decides when
 * the system's request appears. OnResponse then settles the task.
 */
#include "engagement/notifications/platforms/AndroidLocalNotificationsPlatform.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/Log.h"
#include "base/Maths.h"
#include "core/storage/DataCache.h"
#include "engagement/notifications/platforms/TkLocalNotificationsHelper.h"
#include "engine/time/Clock.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/modules/Services.h"
#include "platform/INotificationService.h"
#include "platform/Platform.h"

namespace Tessora::Modules::LocalNotifications::Platforms {
namespace {

using Helpers::NativeUtils::Android::TkLocalNotificationsHelper;
using TessoraCore::Services;
using TessoraCore::Notifications::NamedNotificationsIcon;
using Utils = AndroidLocalNotificationUtils;

constexpr int PromptPriority = 0;

Platform::INotificationService& Service() {
    return Platform::Get<Platform::INotificationService>();
}

/// Ticks that are no date read as "never".
DateTime StoredTime(std::string_view key) {
    // The bounds are the ticks that a date can have, so that a damaged entry does not reach
    // FromTicks.
    const std::int64_t ticks = DataCache::GetLong(key, {0, DateTime::MaxValue().Ticks()});
    return DateTime::FromTicks(ticks);
}

std::string IconName(const std::string& wanted, const std::vector<NamedNotificationsIcon>& icons,
                     std::string_view fallback) {
    // A name counts only when the configuration lists it. The test for an empty one comes first,
    // so that an icon configured without a name cannot match it.
    const bool isKnown = !wanted.empty() && std::ranges::count(icons, wanted, &NamedNotificationsIcon::Name) > 0;
    return isKnown ? wanted : std::string(fallback);
}

}  // namespace

void AndroidLocalNotificationsPlatform::CreateChannel() {
    // From Android 8 on a notification is shown only through an existing channel, so this has to
    // run before anything sent by ScheduleNotification falls due.
    Service().RegisterChannel({
        .Id = std::string(ChannelId),
        .Name = "Default Channel",
        .Description = std::string(ChannelDescription),
        .Importance = Platform::ChannelImportance::Default,
    });
}

PermissionStatus AndroidLocalNotificationsPlatform::PermissionStatus() const {
    return Utils::PermissionStatus();
}

void AndroidLocalNotificationsPlatform::Initialize(IMediator&, bool isHandledManually,
                                                   const NotificationsConfiguration& configuration) {
    _isHandledManually = isHandledManually;
    Utils::ClearSavedStatus();
    // Below Android 13 the channel is made even when the user has switched notifications off,
    // because no later request could lead to it.
    if (Utils::IsBelowAndroid13() || PermissionStatus() == PermissionStatus::Allowed) return CreateChannel();

    _triggerEventsReceived = DataCache::GetInt(EndRoundEventsKey, {.Min = 0});
    _lastRequestDateTime = StoredTime(LastRequestDateTimeKey);
    _roundsToWait = configuration.RoundsPlayedBeforePermissionRequest;
}

std::optional<LocalNotificationData> AndroidLocalNotificationsPlatform::GetLastReceivedNotification() const {
    const auto intent = Service().LastIntent();
    if (!intent) return std::nullopt;
    return LocalNotificationData{
        .Id = intent->Id,
        .Title = intent->Notification.Title,
        .Body = intent->Notification.Text,
        .SmallIcon = intent->Notification.SmallIcon,
        .LargeIcon = intent->Notification.LargeIcon,
    };
}

Task<bool> AndroidLocalNotificationsPlatform::RequestNotificationPermissionAsync() {
    // Each call starts a new completion, so an answer settles the task that was handed out last.
    _requestPermissionTcs = {};
    if (Utils::IsBelowAndroid13()) {
        // With no request to make there is no yes or no to give. The state of the switch is read
        // from PermissionStatus instead.
        _requestPermissionTcs.Cancel();
    } else if (!_isHandledManually) {
        // In manual mode nothing is queued, and the task waits until TriggerEvent leads to a
        // request.
        Services::UserDistractions()->EnqueueDistraction(Prompt(), PromptPriority);
    }
    return _requestPermissionTcs.AsTask();
}

void AndroidLocalNotificationsPlatform::ScheduleNotification(const LocalNotificationData& notification) {
    const auto& configuration = Services::Configurations()->Get<NotificationsConfiguration>();
    // Only the texts, icons and time reach the system. The id, priority and schedule type of the
    // reminder are not passed on.
    const Platform::SystemNotification sent{
        .Title = notification.Title,
        .Text = notification.Body,
        .SmallIcon = IconName(notification.SmallIcon, configuration.AllSmallIcons(),
                              NotificationsConfiguration::DefaultSmallIconId),
        .LargeIcon = IconName(notification.LargeIcon, configuration.AllLargeIcons(),
                              NotificationsConfiguration::DefaultLargeIconId),
        .FireTime = notification.ScheduledTime,
    };
    Service().Send(sent, std::string(ChannelId));
}

std::vector<LocalNotificationData> AndroidLocalNotificationsPlatform::GetFutureScheduledNotifications() const {
    const DateTime now = Clock::LocalNow();
    std::vector<LocalNotificationData> future;
    for (const Platform::JavaObject& intent : TkLocalNotificationsHelper::GetSavedNotificationIntents()) {
        // Unix time counts in UTC, so it is converted before it is compared with the local clock.
        const DateTime time = DateTime::FromUnixMilliseconds(intent.Get<std::int64_t>("FireTime")).ToLocalTime();
        if (time <= now) continue;
        future.push_back({.Id = intent.Get<int>("Id"),
                          .Title = intent.Get<std::string>("Title"),
                          .Body = intent.Get<std::string>("Body"),
                          .ScheduledTime = time});
    }
    std::ranges::sort(future, {}, &LocalNotificationData::ScheduledTime);
    return future;
}

void AndroidLocalNotificationsPlatform::UnscheduleAll() {
    Service().CancelAllScheduled();
}

void AndroidLocalNotificationsPlatform::RemoveDeliveredNotifications() {
    Service().CancelAllDisplayed();
}

void AndroidLocalNotificationsPlatform::TriggerEvent() {
    if (_isHandledManually) {
        TryShowNotificationRequest();
    } else {
        Log::Error("Notifications popup set to be handled automatically, but event triggered manually.");
    }
}

bool AndroidLocalNotificationsPlatform::TryShowNotificationRequest() {
    // Saturating, because a count that wrapped to a negative number would start the wait again.
    _triggerEventsReceived = SaturatingAdd(_triggerEventsReceived, 1);
    // With three rounds to wait, the counts 1 and 2 are saved and return false. The third goes on
    // without being saved, so after a restart the stored 2 lets the first round suffice.
    if (_triggerEventsReceived < _roundsToWait) {
        DataCache::SaveInt(EndRoundEventsKey, _triggerEventsReceived);
        return false;
    }
    const DateTime now = Clock::LocalNow();
    // Dates are compared, not hours: a request at 23:50 can be followed by one at 00:10. If the
    // clock is set back a day, nothing is asked until the stored date has passed.
    if (now.Date() <= _lastRequestDateTime.Date()) return false;

    if (!_isHandledManually) Services::UserDistractions()->DequeueDistraction(Prompt());
    RequestNotificationPermissionInternal();
    // The request itself uses up the day, whatever the answer turns out to be.
    _lastRequestDateTime = now;
    DataCache::SaveLong(LastRequestDateTimeKey, now.Ticks());
    return true;
}

TessoraCore::UserDistractions::DistractionAction AndroidLocalNotificationsPlatform::Prompt() {
    // Queueing and dequeuing both build the action here, so that its target, method and name
    // agree.
    return {this, &AndroidLocalNotificationsPlatform::TryShowNotificationRequest, "TryShowNotificationRequest"};
}

void AndroidLocalNotificationsPlatform::RequestNotificationPermissionInternal() {
    Utils::RequestPermission({this, &AndroidLocalNotificationsPlatform::OnResponse});
}

void AndroidLocalNotificationsPlatform::OnResponse(Utils::ResponseType response) {
    // A refusal for good arrives as SwipedAway and cancels the task, while an ordinary refusal
    // ends it with false.
    if (response == Utils::ResponseType::SwipedAway) return _requestPermissionTcs.Cancel();

    const bool isAccepted = response == Utils::ResponseType::Accepted;
    // The channel comes before the result, so that whoever awaits the consent can schedule
    // straight away.
    if (isAccepted) CreateChannel();
    _requestPermissionTcs.Set(isAccepted);
}

}  // namespace Tessora::Modules::LocalNotifications::Platforms
