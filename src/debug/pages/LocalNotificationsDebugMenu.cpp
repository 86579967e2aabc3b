#include "debug/pages/LocalNotificationsDebugMenu.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "core/utilities/text/ColorUtilities.h"
#include "engagement/notifications/platforms/TkLocalNotificationsHelper.h"

namespace Tessora::Modules::LocalNotifications {
namespace {

using namespace TessoraCore::Utilities::ColorUtilities;
using Helpers::NativeUtils::Android::TkLocalNotificationsHelper;

std::string StatusText(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::NotRequested: return ToYellow(EnumName(status));
        case PermissionStatus::Allowed: return ToGreen(EnumName(status));
        case PermissionStatus::Denied: return ToRed(EnumName(status));
    }
    Log::Error("Unknown permission status: {0}", status);
    return {};
}

std::string OrNothingScheduled(const std::string& text) {
    return text.empty() ? "No notifications scheduled" : text;
}

}  // namespace

void LocalNotificationsDebugMenu::BuildPage() {
    const auto testIn = [this](float seconds) { return [this, seconds] { _notifs.SendTestNotification(seconds); }; };

    AddButton("Clear Data", {&_notifs, &LocalNotifications::ClearData});
    AddText("Permission status:", [this] { return StatusText(_notifs.DevicePlatform().PermissionStatus()); });
    AddText("Handled Manually", [this] { return ToText(_notifs.DevicePlatform().IsHandledManually()); });
    AddButton("Force Trigger Event", {&_notifs, &LocalNotifications::TriggerEvent});
    AddText("Permission declined once: ",
            [] { return ToText(TkLocalNotificationsHelper::ShouldShowRequestPermissionRationale()); });
    AddText("Open from notification:", [this] { return OpeningText(); });

    AddDualButtons("Test in 1s", testIn(1), "Test in 5s", testIn(5));
    AddDualButtons("Test in 10s", testIn(10), "Test in 2m", testIn(120));
    AddButton("Test in 5m", testIn(300));
    AddDualButtons("Remove Pending", {&_notifs, &LocalNotifications::ClearScheduledNotifications},  //
                   "Dismiss Delivered", {&_notifs, &LocalNotifications::RemoveDeliveredNotifications});
    AddButton("Schedule notifications", {&_notifs, &LocalNotifications::ScheduleNotifications});

    TextControl& next = AddText("Next:", [this] { return OrNothingScheduled(_notifs.GetNextNotification()); });
    next.SetValueTextAlignment(TextAlign::Right, VerticalAlign::Top);
    AddText("Upcoming:", [this] { return OrNothingScheduled(_notifs.GetScheduledString()); });
}

std::string LocalNotificationsDebugMenu::OpeningText() const {
    const auto opening = _notifs.DevicePlatform().GetLastReceivedNotification();
    if (!opening) return "None";
    return Format("{0}\nRequestId: {1}\nCount: {2}", opening->Title, opening->Id,
                  _notifs.SavedData().CountOfOpenAppByNotification);
}

}  // namespace Tessora::Modules::LocalNotifications
