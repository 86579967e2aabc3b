/*
 * Keeps the app's channels and its pending and displayed notifications in memory, and writes them
 * to disk once at the end of a frame with changes. No timer runs: Current and Change first move on
 * whatever has fallen due, so reads and edits should go through them. The file is loaded only at
 * construction, after which the lists in memory are the ones that count.
 */
#include "desktop/android/NotificationService.h"

#include <algorithm>
#include <utility>

#include "base/Maths.h"
#include "desktop/android/NotificationPermission.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Clock.h"
#include "platform/Platform.h"

namespace Desktop {
namespace {

constexpr std::string_view JournalName = "notifications";

// Looked up at each use, so the permission object need not exist yet when this service is
// constructed.
const NotificationPermission& Permission() {
    return Platform::Get<NotificationPermission>();
}

}  // namespace

// The working lists are copied from the saved state, so _saved must stay declared before _lists.
NotificationService::NotificationService(const Device& device, Behaviour behaviour)
    : _device(device),
      _behaviour(std::move(behaviour)),
      _saved(device.Folder, DataFolder::NotificationsFile),
      _lists(*_saved) {
    device.Java.Class("com.trelvok.android.notifications.TkLocalNotificationsHelper")
        .Method("AreNotificationEnabled", [] { return Permission().AreNotificationsEnabled(); })
        .Method("ShouldShowRequestPermissionRationale", [] { return Permission().MayAskAgain(); })
        .Method("GetSavedNotificationIntents", this, &NotificationService::SavedIntents);
}

void NotificationService::RegisterChannel(const Platform::ChannelSettings& channel) {
    _device.Journal.Record(JournalName, "register_channel",
                           {{"id", channel.Id},
                            {"name", channel.Name},
                            {"description", channel.Description},
                            {"importance", static_cast<int>(channel.Importance)}});
    // Registering a known channel again is recorded in the journal but neither adds a duplicate
    // nor causes a save.
    if (std::ranges::count(_lists.Channels, channel.Id) == 0) Change().Channels.push_back(channel.Id);
}

void NotificationService::Send(const Platform::SystemNotification& notification, const std::string& channelId) {
    const auto& [title, text, smallIcon, largeIcon, fireTime] = notification;
    _device.Journal.Record(JournalName, "send", {{"text", text}, {"fire_time", fireTime.ToString("s")}});
    // Due notifications are delivered before the new one is added. One sent with a past time
    // therefore stays pending until the lists are next used.
    Lists& lists = Change();
    // Ids count up from the saved LastId, so they go on across launches. At the largest int the
    // count stays put instead of overflowing.
    lists.LastId = SaturatingAdd(lists.LastId, 1);
    lists.Pending.push_back({lists.LastId, channelId, title, text, smallIcon, largeIcon, fireTime.ToUniversalTime()});
}

void NotificationService::CancelAllScheduled() {
    _device.Journal.Record(JournalName, "cancel_scheduled");
    // Notifications already due move to the displayed list first and so survive this. With nothing
    // left to cancel, no save is requested here.
    if (!Current().Pending.empty()) Change().Pending.clear();
}

void NotificationService::CancelAllDisplayed() {
    _device.Journal.Record(JournalName, "cancel_displayed");
    if (!Current().Displayed.empty()) Change().Displayed.clear();
}

// Comes from the configured behaviour alone, not from the lists, and stays the same at every call.
// The time is stored in UTC and handed out as local time.
std::optional<Platform::NotificationIntent> NotificationService::LastIntent() const {
    if (!_behaviour.OpenedBy) return std::nullopt;
    const NotificationEntry& entry = *_behaviour.OpenedBy;
    return Platform::NotificationIntent{
        entry.Id, {entry.Title, entry.Text, entry.SmallIcon, entry.LargeIcon, entry.FireTime.ToLocalTime()}};
}

const NotificationService::Lists& NotificationService::Current() {
    DeliverWhatIsDue();
    return _lists;
}

NotificationService::Lists& NotificationService::Change() {
    DeliverWhatIsDue();
    SaveSoon();
    return _lists;
}

void NotificationService::DeliverWhatIsDue() {
    // The time is read once, so that both passes agree. Otherwise an entry falling due between
    // them would be erased without having been considered for display.
    const auto isDue = [now = Clock::UtcNow()](const NotificationEntry& entry) { return entry.FireTime <= now; };
    for (const NotificationEntry& entry : _lists.Pending) {
        const bool hasChannel = std::ranges::count(_lists.Channels, entry.Channel) > 0;
        // A due entry with an unregistered channel, or with notifications switched off at this
        // moment, is dropped: it still leaves the pending list below.
        if (isDue(entry) && hasChannel && Permission().AreNotificationsEnabled()) _lists.Displayed.push_back(entry);
    }
    if (std::erase_if(_lists.Pending, isDue) > 0) SaveSoon();
}

void NotificationService::SaveSoon() {
    // One waiting save is enough, since it copies the lists only when it wakes and so includes
    // changes made in the meantime.
    if (_saving.IsRunning()) return;
    _saving = _tasks.Start([this]() -> Task<> {
        co_await WaitEndOfFrame();
        _saved.Change([this](Lists& saved) { saved = _lists; });
    });
}

std::vector<Platform::JavaObject> NotificationService::SavedIntents() {
    std::vector<Platform::JavaObject> intents;
    // Lists only what is still to come, as Current has already moved the due entries out.
    for (const NotificationEntry& entry : Current().Pending) {
        intents.push_back(Platform::MakeJavaObject("SavedNotificationIntent", [&entry](Platform::JavaMembers& intent) {
            intent.Field("Id", entry.Id).Field("Title", entry.Title).Field("Body", entry.Text);
            // Given as a count of milliseconds since 1970: one second past the epoch is 1000.
            intent.Field("FireTime", entry.FireTime.ToUnixMilliseconds());
        }));
    }
    return intents;
}

}  // namespace Desktop
