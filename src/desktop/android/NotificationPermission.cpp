/*
 * Decides whether the app may post notifications, and asks the user when nothing has settled it. A
 * choice from the settings comes first, then the saved answer to the prompt, then the default for
 * the Android version. A request is answered through exactly one of its callbacks, either from a
 * task when the outcome is known or from the dialog's buttons.
 */
#include "desktop/android/NotificationPermission.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/tasks/Wait.h"

namespace Desktop {
namespace {

constexpr std::string_view PostNotifications = "android.permission.POST_NOTIFICATIONS";
constexpr int FirstApiLevelThatAsks = 33;

// Waits a frame so that no callback runs while Request is still on the stack. The callbacks are
// taken by value because the task outlives that call.
Task<> AnswerUnasked(PermissionChoice choice, Platform::PermissionCallbacks callbacks) {
    co_await NextFrame();
    switch (choice) {
        case PermissionChoice::Allowed: co_return callbacks.OnGranted();
        case PermissionChoice::Denied: co_return callbacks.OnDenied();
        case PermissionChoice::DeniedForGood: co_return callbacks.OnDeniedForGood();
    }
}

}  // namespace

NotificationPermission::NotificationPermission(const Device& device, Behaviour behaviour)
    : _device(device), _settings(behaviour), _answer(device.Folder, "notification-permission.json") {}

bool NotificationPermission::IsGranted(std::string_view permission) const {
    return permission == PostNotifications && AreNotificationsEnabled();
}

void NotificationPermission::Request(std::string_view permission, Platform::PermissionCallbacks callbacks) {
    _device.Journal.Record("permissions", "request", {{"permission", permission}});
    if (permission != PostNotifications) {
        _tasks.Start(AnswerUnasked(PermissionChoice::DeniedForGood, callbacks));
    } else if (AreNotificationsEnabled()) {
        // Either condition means that Choice() holds a value, so it can be dereferenced. A saved
        // Denied does not stop here unless the settings say so: it leads to the prompt again.
        _tasks.Start(AnswerUnasked(PermissionChoice::Allowed, callbacks));
    } else if (_settings.Choice || Choice() == PermissionChoice::DeniedForGood) {
        _tasks.Start(AnswerUnasked(*Choice(), callbacks));
    } else {
        Ask(callbacks);
    }
}

bool NotificationPermission::AreNotificationsEnabled() const {
    // Without a choice, level 32 counts as enabled and level 33 does not. Once there is a choice,
    // the level no longer matters.
    return Choice() ? Choice() == PermissionChoice::Allowed : _device.Profile.ApiLevel < FirstApiLevelThatAsks;
}

void NotificationPermission::Ask(const Platform::PermissionCallbacks& callbacks) {
    const auto choosing = [this](PermissionChoice choice, const Handler<>& answer) {
        return [this, choice, answer] {
            // Saved before the callback runs, so an app that checks the permission from within it
            // sees the new choice.
            _answer.Change([choice](Behaviour& saved) { saved.Choice = choice; });
            answer();
        };
    };
    // Back runs its callback without saving a choice, so a later request can show the prompt
    // again.
    _device.Dialogs.Show({
        .Title = fmt::format("May {} send you notifications?", Application::Facts().ProductName),
        .Message = "On a phone, it would remind you to play when you have been away.",
        .Footnote = "This computer shows none: they are only listed in device/notifications.json, in the game's data "
                    "folder.",
        .Buttons = {{"Allow notifications", choosing(PermissionChoice::Allowed, callbacks.OnGranted)},
                    {"Don't allow", choosing(PermissionChoice::Denied, callbacks.OnDenied)},
                    {"Don't ask again", choosing(PermissionChoice::DeniedForGood, callbacks.OnDeniedForGood)}},
        .OnBack = callbacks.OnDeniedForGood,
    });
}

}  // namespace Desktop
