// Notifications on Android, and the choice of the moment to ask for the permission.
#pragma once

#include <string_view>

#include "base/Handle.h"
#include "engagement/notifications/platforms/AndroidLocalNotificationUtils.h"
#include "engagement/notifications/platforms/ILocalNotificationsPlatform.h"
#include "engine/tasks/Completion.h"
#include "framework/distractions/IUserDistractions.h"

namespace Tessora::Modules::LocalNotifications::Platforms {

/// Asks only after some rounds have been played, and at most once a calendar day.
class AndroidLocalNotificationsPlatform final : public ILocalNotificationsPlatform, public Trackable {
public:
    static constexpr std::string_view ChannelId = "game_channel0";
    static constexpr std::string_view ChannelDescription = "Game notification";
    static constexpr std::string_view LastRequestDateTimeKey = "notifications_last_requested";
    static constexpr std::string_view EndRoundEventsKey = "notifications_endround_events";

    static void CreateChannel();

    enum PermissionStatus PermissionStatus() const override;
    void Initialize(IMediator& mediator, bool isHandledManually,
                    const NotificationsConfiguration& configuration) override;
    bool IsHandledManually() const override { return _isHandledManually; }

    std::optional<LocalNotificationData> GetLastReceivedNotification() const override;
    Task<bool> RequestNotificationPermissionAsync() override;

    void ScheduleNotification(const LocalNotificationData& notification) override;
    std::vector<LocalNotificationData> GetFutureScheduledNotifications() const override;
    void UnscheduleAll() override;
    void RemoveDeliveredNotifications() override;
    void TriggerEvent() override;

    /// Counts a round. True when that has brought up the system's request.
    bool TryShowNotificationRequest();

private:
    TessoraCore::UserDistractions::DistractionAction Prompt();
    void RequestNotificationPermissionInternal();
    void OnResponse(AndroidLocalNotificationUtils::ResponseType response);

    bool _isHandledManually = false;
    int _triggerEventsReceived = 0;
    int _roundsToWait = 0;
    DateTime _lastRequestDateTime;
    Completion<bool> _requestPermissionTcs;
};

}  // namespace Tessora::Modules::LocalNotifications::Platforms
