/*
 * Collects log entries from the threads that write them and shows them on the main thread. The
 * listener puts entries into an Inbox guarded by a mutex; OnFrame empties it, counts the entries
 * in the popup, adds rows if the window is open and keeps the entries. Rows exist while the window
 * is open: showing it builds them from the kept entries, and hiding it destroys them.
 */
#include "debug/console/InGameDebugLogManagerCustom.h"

#include <mutex>
#include <set>
#include <utility>

#include "debug/console/InGameDebugLogItemCustom.h"
#include "debug/console/InGameDebugPopupCustom.h"
#include "engine/ui/Canvas.h"

namespace TessoraCore::DebugSystem {
namespace {

void AppendCapped(std::deque<LogEntry>& entries, LogEntry entry) {
    // Dropping the oldest entry before adding keeps the queue from growing past MostEntries.
    if (entries.size() == InGameDebugLogManagerCustom::MostEntries) entries.pop_front();
    entries.push_back(std::move(entry));
}

}  // namespace

/// What the logging threads share with the main thread.
struct InGameDebugLogManagerCustom::Inbox {
    explicit Inbox(Mediator::IMediator& mediator) : Bus(mediator) {}

    void ReceivedLog(const LogEntry& entry) {
        const std::scoped_lock lock(Mutex);
        AppendCapped(Unread, entry);
        // A suppressed text is still queued and counted; it just does not call up the popup.
        if (entry.Level >= LogLevel::Error && !suppressedLogs.contains(entry.Text)) {
            Bus.SendFromMainThread(DebugConsoleToggleEvent(true));
        }
    }

    std::deque<LogEntry> TakeUnread() {
        const std::scoped_lock lock(Mutex);
        // Swapping the whole queue out keeps the lock short, so logging threads do not wait while
        // rows are built.
        return std::exchange(Unread, {});
    }

    Mediator::IMediator& Bus;
    std::mutex Mutex;
    std::deque<LogEntry> Unread;
    std::set<std::string> suppressedLogs;
};

InGameDebugLogManagerCustom::InGameDebugLogManagerCustom(Mediator::IMediator& mediator)
    : _inbox(std::make_shared<Inbox>(mediator)) {}

void InGameDebugLogManagerCustom::OnCreate() {
    // The listener owns a share of the inbox, so a call still running on another thread has a live
    // one even if the manager is destroyed meanwhile.
    _listener = Log::OnWritten().Add([inbox = _inbox](const LogEntry& entry) { inbox->ReceivedLog(entry); });
}

void InGameDebugLogManagerCustom::OnDestroy() {
    Log::OnWritten().Remove(_listener);
}

void InGameDebugLogManagerCustom::OnFrame() {
    for (LogEntry& entry : _inbox->TakeUnread()) {
        Popup->Count(entry.Level);
        // AddItem has to read the entry before the next line moves it away.
        if (LogWindow->IsActive()) AddItem(entry);
        AppendCapped(_entries, std::move(entry));
    }
}

void InGameDebugLogManagerCustom::ShowLogWindow() {
    LogWindow->SetActive(true);
    for (const LogEntry& entry : _entries) AddItem(entry);
    Canvas::RefreshAll();
    List->SetVerticalPosition(0);
}

void InGameDebugLogManagerCustom::HideLogWindow() {
    LogWindow->SetActive(false);
    // The kept entries stay, so the window shows them again when it is next opened; ClearLogs is
    // what drops them.
    RemoveItems();
    Popup->Reset();
    Popup->Show();
}

void InGameDebugLogManagerCustom::ClearLogs() {
    _entries.clear();
    RemoveItems();
    Popup->Reset();
}

void InGameDebugLogManagerCustom::AddToSuppressedLogs(const std::string& logText) {
    const std::scoped_lock lock(_inbox->Mutex);
    _inbox->suppressedLogs.insert(logText);
}

void InGameDebugLogManagerCustom::RemoveFromSuppressedLogs(const std::string& logText) {
    const std::scoped_lock lock(_inbox->Mutex);
    _inbox->suppressedLogs.erase(logText);
}

bool InGameDebugLogManagerCustom::CheckIfSuppressed(const std::string& logText) const {
    const std::scoped_lock lock(_inbox->Mutex);
    return _inbox->suppressedLogs.contains(logText);
}

void InGameDebugLogManagerCustom::AddItem(const LogEntry& entry) {
    // The same limit as in AppendCapped, so an open window holds one row for each kept entry.
    if (_items.size() == MostEntries) {
        _items.front()->Destroy();
        _items.pop_front();
    }
    _items.emplace_back(InGameDebugLogItemCustom::AddTo(*List->Content, entry, *this).Object());
}

void InGameDebugLogManagerCustom::RemoveItems() {
    // The exchange empties _items first, which leaves no handles to destroyed rows behind.
    for (const auto& item : std::exchange(_items, {})) item->Destroy();
}

}  // namespace TessoraCore::DebugSystem
