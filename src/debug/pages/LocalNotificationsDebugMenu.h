// The developer page of the reminders: the permission, what is scheduled, and test notifications.
#pragma once

#include <string>
#include <string_view>

#include "debug/menu/DebugMenuPage.h"
#include "engagement/notifications/LocalNotifications.h"

namespace Tessora::Modules::LocalNotifications {

class LocalNotificationsDebugMenu final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    LocalNotificationsDebugMenu(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                                TessoraCore::DebugSystem::Pages::DebugPageRefs& refs, LocalNotifications& notifs)
        : DebugMenuPage(debugSystem, refs), _notifs(notifs) {}

    static constexpr std::string_view Title = "Local Notifications";

private:
    void BuildPage() override;
    std::string OpeningText() const;

    LocalNotifications& _notifs;
};

}  // namespace Tessora::Modules::LocalNotifications
