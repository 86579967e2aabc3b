// Stands in for the user's say over the app's notifications: the permission, and the switch in the system's settings.
#pragma once

#include <optional>
#include <string_view>

#include "desktop/Device.h"
#include "desktop/device/SavedState.h"
#include "engine/tasks/TaskScope.h"
#include "platform/IPermissions.h"

namespace Desktop {

enum class PermissionChoice { Allowed, Denied, DeniedForGood };
BOOST_DESCRIBE_ENUM(PermissionChoice, Allowed, Denied, DeniedForGood)

/// Any other permission is refused.
class NotificationPermission final : public Platform::IPermissions {
public:
    static constexpr std::string_view Section = "NotificationPermission";

    struct Behaviour {
        /// The choice in the system's settings. It overrules the prompt, which is then never shown.
        std::optional<PermissionChoice> Choice;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (Choice), (), ())
    };

    NotificationPermission(const Device& device, Behaviour behaviour);

    bool IsGranted(std::string_view permission) const override;
    void Request(std::string_view permission, Platform::PermissionCallbacks callbacks) override;

    /// Before Android 13 they are until the user switches them off.
    bool AreNotificationsEnabled() const;
    bool MayAskAgain() const { return Choice() == PermissionChoice::Denied; }

private:
    std::optional<PermissionChoice> Choice() const { return _settings.Choice ? _settings.Choice : _answer->Choice; }
    void Ask(const Platform::PermissionCallbacks& callbacks);

    const Device& _device;
    const Behaviour _settings;
    SavedState<Behaviour> _answer;
    TaskScope _tasks;
};

}  // namespace Desktop
