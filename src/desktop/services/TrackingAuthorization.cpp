/*
 * Asks the player about tracking in a dialog and saves the answer. Request and OpenSettings share
 * that dialog and differ in title, journal entry and handler, so an earlier answer can be changed
 * through either.
 */
#include "desktop/services/TrackingAuthorization.h"

#include <utility>

#include <fmt/format.h>

#include "engine/app/Application.h"

namespace Desktop {

TrackingAuthorization::TrackingAuthorization(const Device& device, Behaviour behaviour)
    : _device(device), _settings(behaviour), _answer(device.Folder, "tracking.json") {}

std::optional<bool> TrackingAuthorization::IsAllowed() const {
    // An answer set in the profile wins: the dialog still saves the player's choice, but this
    // result stays the same. Without either answer it is empty.
    return _settings.IsAllowed.has_value() ? _settings.IsAllowed : _answer->IsAllowed;
}

void TrackingAuthorization::Request(Handler<bool> onAnswered) {
    _device.Journal.Record("tracking", "request");
    Ask(fmt::format("May {} track you?", Application::Facts().ProductName), std::move(onAnswered));
}

void TrackingAuthorization::OpenSettings() {
    _device.Journal.Record("tracking", "open_settings");
    Ask(fmt::format("Settings: {}", Application::Facts().ProductName), {});
}

void TrackingAuthorization::Ask(std::string title, Handler<bool> onAnswered) {
    // Makes one handler for each button. The handlers use this object, which must still exist when
    // the player answers.
    const auto answering = [this, onAnswered](bool isAllowed) {
        return [this, onAnswered, isAllowed] {
            // Saved before the handler runs, so that IsAllowed already takes the new answer into
            // account there.
            _answer.Change([isAllowed](Behaviour& answer) { answer.IsAllowed = isAllowed; });
            onAnswered(isAllowed);
        };
    };
    _device.Dialogs.Show({
        .Title = std::move(title),
        .Message = "On a phone, this lets ads be chosen by what you do in other companies' apps.",
        .Footnote = "Nothing leaves this computer: your answer is kept in device/tracking.json, in the game's data "
                    "folder.",
        .Buttons = {{"Allow tracking", answering(true)}, {"Do not track", answering(false)}},
        .IsCancellable = false,
    });
}

}  // namespace Desktop
