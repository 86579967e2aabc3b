// The console's floating button, which counts new lines and can be dragged out of the way.
#pragma once

#include <array>

#include "base/Log.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Label.h"

namespace TessoraCore::DebugSystem {

class InGameDebugLogManagerCustom;

/// It starts hidden.
class InGameDebugPopupCustom final : public Component, public DragListener {
public:
    static InGameDebugPopupCustom& AddTo(SceneObject& canvas, InGameDebugLogManagerCustom& manager);

    void Show();
    /// Does nothing while the log window is open.
    void ShowIfHidden(bool toggle);
    void Hide() { Object().SetActive(false); }

    void Count(LogLevel level);
    void Reset();

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { _isBeingDragged = false; }

private:
    struct Counter {
        int Value = 0;
        Handle<Label> Text;
    };

    void PressedButton();
    void ShowCounts();

    Handle<InGameDebugLogManagerCustom> _manager;
    std::array<Counter, 3> _counters;  // lines, warnings, errors
    bool _isActive = false;
    bool _isBeingDragged = false;
};

}  // namespace TessoraCore::DebugSystem
