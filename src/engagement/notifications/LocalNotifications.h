// Brings the player back with reminders.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Random.h"
#include "core/localization/LocalizedString.h"
#include "engagement/notifications/NotificationSchedulingFilter.h"
#include "engagement/notifications/platforms/ILocalNotificationsPlatform.h"
#include "engagement/notifications/storage/Data.h"
#include "engine/tasks/TaskScope.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/notifications/ILocalNotifications.h"
#include "framework/distractions/IUserDistractions.h"

namespace Tessora::Modules::LocalNotifications {

using Platforms::ILocalNotificationsPlatform;
using Platforms::NotificationScheduleType;
using TessoraCore::Configuration::IConfigurationManager;
using TessoraCore::Mediator::IMediator;
using TessoraCore::UserDistractions::IUserDistractions;

/// At a run's first loss of focus it replaces all that it had scheduled with a new plan: a reminder every other day,
/// at the hour at which the player usually plays. A failure of the device is reported, and the module goes on.
class LocalNotifications : public TessoraCore::Notifications::ILocalNotifications, public Trackable {
public:
    static constexpr std::string_view DataSaveId = "local_notifications_data";
    static constexpr int DailyNotificationLimit = 2;
    /// The ids below it are the slots of the plan's own reminders.
    static constexpr int CustomNotificationStartId = 39;

    /// The queue is asked for only so that it exists before the platform needs it.
    LocalNotifications(IMediator& mediator, IConfigurationManager& configurations, IUserDistractions& distractions);

    void TriggerEvent() override { _platform->TriggerEvent(); }
    void ScheduleNotificationAt(DateTime timeToScheduleIt, int requestId, const std::string& text,
                                const std::string& smallIcon, const std::string& largeIcon, const std::string& title,
                                int priority, NotificationScheduleType notificationScheduleType) override;
    void ScheduleNotificationIn(TimeSpan inTime, int requestId, const std::string& text, const std::string& smallIcon,
                                const std::string& largeIcon, const std::string& title, int priority,
                                NotificationScheduleType notificationScheduleType) override;
    void ClearCustomScheduledNotifications() override { _customNotifications.clear(); }
    void ClearCustomScheduledNotificationsWithIds(const std::vector<int>& idsToClear) override;

    const ILocalNotificationsPlatform& DevicePlatform() const { return *_platform; }
    /// Loaded at its first use.
    Data& SavedData();
    bool HasPermission() const;
    bool WasAppOpenedByNotification() const { return _platform->GetLastReceivedNotification().has_value(); }

    /// Makes one plan a run, and another only after a custom notification has been added.
    void ScheduleNotifications();
    void ClearScheduledNotifications();
    void RemoveDeliveredNotifications();

    // For the developer page.
    void ClearData();
    void SendTestNotification(float inSeconds);
    NotificationList GetScheduledNotifications() const;
    std::string GetScheduledString() const;
    std::string GetNextNotification() const;

    Event<> OnBeforeNotificationsBeScheduledEvent;
    /// A handler may still change the list.
    Event<NotificationList&> OnFinalNotificationListBeforeEnqueueing;

protected:
    LocalNotifications(IMediator& mediator, IConfigurationManager& configurations, IUserDistractions& distractions,
                       std::unique_ptr<ILocalNotificationsPlatform> platform);

private:
    Task<> RequestPermission();
    void OnFocusChanged(const TessoraCore::GlobalEvents::OnApplicationFocus& focus);
    void CountOpenByNotification();

    void UpdatePreferredHour();
    void UpdateTargetMessage();
    NotificationList MakePlan();
    NotificationList GenerateReminders();
    int GetPreferredHour();
    int RandomMinutes() { return _random.Range(0, 60); }
    void Enqueue(const NotificationList& plan);

    void Save();
    /// Reports what `step` throws under that text.
    void Guard(std::string_view failure, const std::function<void()>& step) const;
    void ReportCaught(std::string_view failure) const;

    IMediator& _mediator;
    std::unique_ptr<ILocalNotificationsPlatform> _platform;
    Trelvok::Localization::Components::LocalizedString _title;
    std::vector<TessoraCore::Notifications::LocalizedNotificationDefinition> _definitions;
    NotificationSchedulingFilter _notificationSchedulingFilter{DailyNotificationLimit};

    Random _random;
    std::optional<Data> _data;
    NotificationList _customNotifications;
    std::optional<int> _preferredHour;
    std::optional<int> _countedOpeningId;
    bool _notificationsWereScheduled = false;
    TaskScope _tasks;
};

}  // namespace Tessora::Modules::LocalNotifications
