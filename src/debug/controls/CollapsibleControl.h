// A header button that shows and hides the controls under it.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "debug/controls/ButtonControls.h"
#include "engine/tween/Tween.h"

namespace TessoraCore::DebugSystem::ComplexControls {

class CollapsibleControl final : public Controls::Control {
public:
    /// Between the controls, in layout units.
    static constexpr float Spacing = 20;

    /// The page's refreshing is paused while the section moves. Without a text the header says what a tap does.
    void Setup(std::span<const Handle<Controls::Control>> controls, Handler<> pausePageRefresh,
               Handler<> resumePageRefresh, std::optional<std::string> customBtnText = {},
               bool openImmediately = false);

    void Open() { Move(true); }
    void Close() { Move(false); }
    void SetCustomCollapseText(std::string customText) { _collapseButton->LabelText->SetText(std::move(customText)); }

private:
    class Drawer;

    void Toggle();
    void Move(bool isOpen);
    void ShowOpenness(float openness);

    Handle<Controls::ButtonControlWithImage> _collapseButton;
    Handle<Drawer> _drawer;
    Handler<> _pausePageRefresh;
    Handler<> _resumePageRefresh;
    Tween _motion;
    bool _hasCustomText = false;
    bool _isOpen = false;
};

}  // namespace TessoraCore::DebugSystem::ComplexControls
