// One line of the log in the console's window. A tap unfolds it, with what a tester can do about it.
#pragma once

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace TessoraCore::DebugSystem {

class InGameDebugLogManagerCustom;

Color ColorOf(LogLevel level);

class InGameDebugLogItemCustom final : public Component {
public:
    static InGameDebugLogItemCustom& AddTo(SceneObject& list, LogEntry entry, InGameDebugLogManagerCustom& manager);

    InGameDebugLogItemCustom(LogEntry entry, InGameDebugLogManagerCustom& manager);

    /// To the testers' mailbox.
    void EmailTo() const;

private:
    void ToggleExpanded();
    void AddActions();
    void ToggleSuppression();
    void CheckSuppressionParameters();

    LogEntry _entry;
    Handle<InGameDebugLogManagerCustom> _manager;
    Handle<Label> _text;
    Handle<SceneObject> _actions;
    Handle<Label> _suppressPopupText;
};

}  // namespace TessoraCore::DebugSystem
