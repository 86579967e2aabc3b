// The log console of a test device: it keeps the latest lines of the log and lists them in a window.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/bus/IMediator.h"

namespace TessoraCore::DebugSystem {

class InGameDebugPopupCustom;

struct DebugConsoleToggleEvent : Mediator::IHistoryTracked {
    explicit DebugConsoleToggleEvent(bool toggle) : Toggle(toggle) {}

    bool Toggle;
};
BOOST_DESCRIBE_STRUCT(DebugConsoleToggleEvent, (), (Toggle))

/// An error asks for the popup, from whichever thread it is logged on, unless the tester has suppressed its text.
class InGameDebugLogManagerCustom final : public Component {
public:
    static constexpr std::size_t MostEntries = 300;

    explicit InGameDebugLogManagerCustom(Mediator::IMediator& mediator);

    void ShowLogWindow();
    void HideLogWindow();
    void ClearLogs();

    void AddToSuppressedLogs(const std::string& logText);
    void RemoveFromSuppressedLogs(const std::string& logText);
    bool CheckIfSuppressed(const std::string& logText) const;

    Handle<InGameDebugPopupCustom> Popup;
    Handle<SceneObject> LogWindow;
    Handle<ScrollView> List;

private:
    struct Inbox;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void AddItem(const LogEntry& entry);
    void RemoveItems();

    std::shared_ptr<Inbox> _inbox;
    Handler<const LogEntry&> _listener;
    std::deque<LogEntry> _entries;
    std::deque<Handle<SceneObject>> _items;  // only while the window is open
};

}  // namespace TessoraCore::DebugSystem
