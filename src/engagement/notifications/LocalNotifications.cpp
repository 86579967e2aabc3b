/*
 * Plans local notifications and hands them to the platform when the app loses focus, provided that
 * permission is held and no current plan stands. A plan joins the custom notifications with
 * reminders built from the configured messages, gives those of preferred time an hour, filters
 * them and enqueues the rest. SavedData carries the hour counts, the message position and the
 * scheduled reminders from one run to the next, and Save writes them back. The platform must be
 * initialized before permission is asked for and the focus is listened to.
 */
#include "engagement/notifications/LocalNotifications.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "base/HandledException.h"
#include "base/Maths.h"
#include "base/text/Format.h"
#include "core/storage/DataCache.h"
#include "engagement/notifications/platforms/AndroidLocalNotificationsPlatform.h"
#include "engagement/notifications/storage/NotificationDataMigrator.h"
#include "engine/time/Clock.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace Tessora::Modules::LocalNotifications {
namespace {

using Platforms::LocalNotificationData;
using Platforms::NotificationsConfiguration;
using TessoraCore::Analytics::UserProperty;
using TessoraCore::Mediator::MediatorExtensions;
using Trelvok::Localization::Components::LocalizedString;

/// How many days from today each slot lies: 1, 3, 5 and so on.
constexpr auto DaysRange = [] {
    std::array<int, LocalNotifications::CustomNotificationStartId> days{};
    // The counter starts at -1 and steps before it returns, so the first slot is day 1 and the
    // last of the 39 is day 77.
    std::ranges::generate(days, [day = -1]() mutable { return day += 2; });
    return days;
}();

/// Used until some hour has been seen `SightingsOfAHabit` times.
constexpr std::array HoursRange{13, 19, 20};
constexpr int SightingsOfAHabit = 6;

}  // namespace

LocalNotifications::LocalNotifications(IMediator& mediator, IConfigurationManager& configurations,
                                       IUserDistractions& distractions)
    : LocalNotifications(mediator, configurations, distractions,
                         std::make_unique<Platforms::AndroidLocalNotificationsPlatform>()) {}

// Lets a derived class supply another platform. The public constructor comes through here too.
LocalNotifications::LocalNotifications(IMediator& mediator, IConfigurationManager& configurations, IUserDistractions&,
                                       std::unique_ptr<ILocalNotificationsPlatform> platform)
    : _mediator(mediator), _platform(std::move(platform)) {
    const auto& configuration = configurations.Get<NotificationsConfiguration>();
    _title = {configuration.NotificationTitleKey};
    _definitions = configuration.Notifications;

    // A platform that fails to initialize is reported, and construction goes on.
    Guard("Notifications platform failed to initialize",
          [&] { _platform->Initialize(mediator, configuration.AreNotificationsHandledManually, configuration); });
    _tasks.Start(RequestPermission());
    RemoveDeliveredNotifications();
    CountOpenByNotification();
    mediator.Listen(this, &LocalNotifications::OnFocusChanged);
    MediatorExtensions::LogCrashlytics(mediator, "Ln init");
}

void LocalNotifications::ScheduleNotificationAt(DateTime timeToScheduleIt, int requestId, const std::string& text,
                                                const std::string& smallIcon, const std::string& largeIcon,
                                                const std::string& title, int priority,
                                                NotificationScheduleType notificationScheduleType) {
    // The entry stays in this list after a plan is made, so later plans include it again until it
    // is cleared. An empty title is replaced by the module's own, resolved to text now.
    _customNotifications.push_back({requestId, title.empty() ? _title.ToString() : title, text, timeToScheduleIt,
                                    smallIcon, largeIcon, priority, notificationScheduleType});
    _notificationsWereScheduled = false;
}

void LocalNotifications::ScheduleNotificationIn(TimeSpan inTime, int requestId, const std::string& text,
                                                const std::string& smallIcon, const std::string& largeIcon,
                                                const std::string& title, int priority,
                                                NotificationScheduleType notificationScheduleType) {
    // The delay counts from this call, not from the moment the plan is made.
    ScheduleNotificationAt(Clock::LocalNow() + inTime, requestId, text, smallIcon, largeIcon, title, priority,
                           notificationScheduleType);
}

void LocalNotifications::ClearCustomScheduledNotificationsWithIds(const std::vector<int>& idsToClear) {
    // Only the waiting list changes. What the platform already holds stays there until the next
    // plan replaces it.
    std::erase_if(_customNotifications, [&idsToClear](const LocalNotificationData& notification) {
        return std::ranges::count(idsToClear, notification.Id) > 0;
    });
}

Data& LocalNotifications::SavedData() {
    if (!_data) _data = Migrators::NotificationDataMigrator::LoadData(DataSaveId);
    return *_data;
}

bool LocalNotifications::HasPermission() const {
    // Stays false when the platform throws, so a failed query counts as no permission.
    bool isAllowed = false;
    Guard("Couldn't get the notification permission status",
          [&] { isAllowed = _platform->PermissionStatus() == PermissionStatus::Allowed; });
    return isAllowed;
}

void LocalNotifications::ScheduleNotifications() {
    // Leaves the flag untouched, so planning is tried again at the next loss of focus.
    if (!HasPermission()) return;
    // Raised before the flag is read: a handler that adds a custom notification resets the flag,
    // and so gets a new plan in this same call.
    OnBeforeNotificationsBeScheduledEvent.Raise();
    if (_notificationsWereScheduled) return;

    UpdatePreferredHour();
    // Must come before the clearing, which empties the list of scheduled reminders that this step
    // reads.
    UpdateTargetMessage();
    ClearScheduledNotifications();
    Enqueue(MakePlan());
    _notificationsWereScheduled = true;
}

void LocalNotifications::ClearScheduledNotifications() {
    Guard("Couldn't clear scheduled notifications", [this] { _platform->UnscheduleAll(); });
    SavedData().ScheduledNotifications.clear();
    Save();
}

void LocalNotifications::RemoveDeliveredNotifications() {
    Guard("Couldn't remove delivered notifications", [this] { _platform->RemoveDeliveredNotifications(); });
}

void LocalNotifications::ClearData() {
    DataCache::RemoveData(DataSaveId);
    // Must come before the next call, which saves the data: otherwise the counts still in memory
    // would be written back to the storage just emptied.
    _data = Data();
    ClearScheduledNotifications();
}

void LocalNotifications::SendTestNotification(float inSeconds) {
    Guard("Couldn't send a test notification", [&] {
        // Goes straight to the platform, past the filter and the saved list.
        _platform->ScheduleNotification(
            {.Title = _title, .Body = "Test notification", .ScheduledTime = Clock::LocalNow().AddSeconds(inSeconds)});
    });
}

NotificationList LocalNotifications::GetScheduledNotifications() const {
    NotificationList scheduled;
    Guard("Couldn't get scheduled notifications", [&] { scheduled = _platform->GetFutureScheduledNotifications(); });
    return scheduled;
}

std::string LocalNotifications::GetScheduledString() const {
    std::string text;
    int position = 0;
    for (const LocalNotificationData& notification : GetScheduledNotifications()) {
        text += Format("{0}\nDate: {1:dd.MM.yyyy HH:mm}\nPosition: {2}\nPriority: {3}\nId: {4}\n\n", notification.Body,
                       notification.ScheduledTime, ++position, notification.Priority, notification.Id);
    }
    return text;
}

std::string LocalNotifications::GetNextNotification() const {
    const NotificationList scheduled = GetScheduledNotifications();
    if (scheduled.empty()) return {};
    // Takes the first entry in the order the platform returns them; nothing is sorted here.
    return Format("{0:dd.MM.yyyy HH:mm}\n{1}", scheduled.front().ScheduledTime, scheduled.front().Body);
}

Task<> LocalNotifications::RequestPermission() {
    try {
        // The player is asked only while no answer exists, and the analytics property is sent only
        // after a fresh one.
        if (_platform->PermissionStatus() != PermissionStatus::NotRequested) co_return;
        const bool isGranted = co_await _platform->RequestNotificationPermissionAsync();
        _mediator.Send(UserProperty("tk_notif_permission", ToText(isGranted)));
    } catch (const OperationCancelled&) {
        // A cancelled request ends quietly and is not reported as a failure.
        co_return;
    } catch (const std::exception&) {
        ReportCaught("Notification permission request failed");
    }
}

void LocalNotifications::OnFocusChanged(const TessoraCore::GlobalEvents::OnApplicationFocus& focus) {
    if (focus.HasFocus) return;
    // The opening is counted before the planning, and even when planning stops for lack of
    // permission.
    CountOpenByNotification();
    ScheduleNotifications();
}

void LocalNotifications::CountOpenByNotification() {
    const auto opening = _platform->GetLastReceivedNotification();
    if (!opening) return;
    // Done before the check for a repeat, so delivered notifications are removed even when the
    // opening was already counted.
    RemoveDeliveredNotifications();
    // The device goes on naming the same notification until another is tapped.
    if (std::exchange(_countedOpeningId, opening->Id) == opening->Id) return;

    int& count = SavedData().CountOfOpenAppByNotification;
    count = SaturatingAdd(count, 1);
    MediatorExtensions::LogCrashlytics(_mediator,
                                       Format("App has been opened by notification. Total count is {0}", count));
    Save();
    _mediator.Send(UserProperty("tk_open_app_by_notif", ToText(count)));
}

void LocalNotifications::UpdatePreferredHour() {
    auto& counter = SavedData().AppOpenedHourCounter;
    // Counts the hour at which a plan is made, so one plan adds one sighting. The entry made here
    // also ensures that the maximum below is not taken of an empty range.
    int& count = counter[Clock::LocalNow().Hour()];
    count = SaturatingAdd(count, 1);

    const auto [hour, sightings] = std::ranges::max(counter, {}, &std::pair<int, int>::second);
    // With 19 seen six times and 13 seen four times, 19 becomes the preferred hour; at five
    // sightings the hour would still be drawn at random. The range check keeps a bad saved key
    // from becoming a time of day.
    if (sightings >= SightingsOfAHabit && hour >= 0 && hour < 24) _preferredHour = hour;
}

void LocalNotifications::UpdateTargetMessage() {
    const DateTime now = Clock::LocalNow();
    Data& data = SavedData();
    for (const Notification& notification : data.ScheduledNotifications) {
        // Stops at the first reminder still to come, leaving the target at the last one whose time
        // has passed. One that is due exactly now counts as still to come.
        if (now <= notification.Time()) return Save();
        data.TargetMessageId = notification.MessageId;
    }
}

NotificationList LocalNotifications::MakePlan() {
    // Custom notifications are put first, and the filter keeps that order among equal priorities,
    // so they win a day's places over reminders of the same priority.
    NotificationList plan = _customNotifications;
    for (LocalNotificationData& reminder : GenerateReminders()) plan.push_back(std::move(reminder));

    for (LocalNotificationData& notification : plan) {
        if (notification.ScheduleType != NotificationScheduleType::PreferredTime) continue;
        const int hour = GetPreferredHour();
        const DateTime date = notification.ScheduledTime.Date().WithKind(DateTimeKind::Unspecified);
        // Keeps the day and replaces the time: 2 May 08:15 with hour 19 becomes 2 May at 19 and a
        // random minute.
        notification.ScheduledTime = date + TimeSpan(hour, RandomMinutes(), 0);
    }

    // The filter compares times, so it must run after the hours are set. The event follows it, so
    // what a handler adds is not held to the filter's limits.
    plan = _notificationSchedulingFilter.Filter(plan);
    OnFinalNotificationListBeforeEnqueueing.Raise(plan);
    return plan;
}

NotificationList LocalNotifications::GenerateReminders() {
    if (_definitions.empty()) return {};
    const DateTime today = Clock::LocalNow().Date();
    const int lastMessage = static_cast<int>(_definitions.size()) - 1;
    int message = std::max(SavedData().TargetMessageId, -1);

    NotificationList reminders;
    for (const int days : DaysRange) {
        // Steps before use and wraps round: with three definitions and a target of 1, the slots
        // get messages 2, 0, 1, 2 and so on. A target at or past the last index starts at 0.
        message = message < lastMessage ? message + 1 : 0;
        const auto& definition = _definitions[static_cast<std::size_t>(message)];
        reminders.push_back({
            .Id = static_cast<int>(reminders.size()),
            .Title = _title,
            .Body = LocalizedString{definition.Message},
            .ScheduledTime = today.AddDays(days),
            .SmallIcon = definition.IconId,
            .LargeIcon = definition.LargeIconId,
        });
    }
    return reminders;
}

int LocalNotifications::GetPreferredHour() {
    if (_preferredHour) return *_preferredHour;
    // Drawn anew at each call, so without a habit the notifications of one plan can get different
    // hours.
    return HoursRange[static_cast<std::size_t>(_random.Range(0, static_cast<int>(HoursRange.size())))];
}

void LocalNotifications::Enqueue(const NotificationList& plan) {
    int count = 0;
    try {
        for (const LocalNotificationData& notification : plan) {
            // Only reminders are recorded, because UpdateTargetMessage reads this list to move
            // through the messages.
            if (notification.Id < CustomNotificationStartId) {
                SavedData().ScheduledNotifications.push_back({notification.Id, notification.ScheduledTime.ToBinary()});
            }
            _platform->ScheduleNotification(notification);
            ++count;
        }
    } catch (const std::exception&) {
        // One exception ends the loop and the rest of the plan is not scheduled. The saving below
        // still happens.
        ReportCaught(Format("Failed to schedule, {0} out of {1} notifications were scheduled", count, plan.size()));
    }
    MediatorExtensions::LogCrashlytics(_mediator, Format("Scheduled notifications: {0}", count));
    Save();
}

void LocalNotifications::Save() {
    DataCache::SaveData(DataSaveId, SavedData());
}

void LocalNotifications::Guard(std::string_view failure, const std::function<void()>& step) const {
    try {
        // Only exceptions derived from std::exception are held back here; others pass to the
        // caller.
        step();
    } catch (const std::exception&) {
        ReportCaught(failure);
    }
}

void LocalNotifications::ReportCaught(std::string_view failure) const {
    // Must be called from inside a catch block, as it takes the exception being handled at that
    // moment.
    MediatorExtensions::LogException(
        _mediator, HandledException(std::current_exception(), TypeId::Of<LocalNotifications>(), failure));
}

}  // namespace Tessora::Modules::LocalNotifications
