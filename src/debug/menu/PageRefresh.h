// What decides when a developer page reads its values again: a timer, a pull, and a press on its title.
#pragma once

#include "base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace TessoraCore::DebugSystem::Pages {

/// Counts unscaled time while it is shown, from the start each time that it is shown.
class RefreshTimeBar final : public Component {
public:
    void ResetTimer() { _time = 0; }
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    void ShowConfirmationIcon();

    Handle<Image> loadingBar;
    Handle<Image> confirmationIcon;
    float TimeToRefresh = 3;
    Event<> OnTimerFinished;

private:
    void OnEnable() override;
    void OnFrame() override;

    float _time = 0;
    bool _isPaused = false;
};

/// Sits beside the page's scroll view, and after it.
class PullToRefresh final : public Component, public DragListener {
public:
    /// In layout units.
    static constexpr float RefreshThreshold = 150;

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Handle<SceneObject> content;
    Handle<Image> refreshIndicator;
    Sprite pullDownIndicator;
    Sprite releaseToRefreshIndicator;
    /// The pull has passed the threshold.
    Event<> OnPull;
    /// The finger has lifted after that.
    Event<> OnRelease;

private:
    bool _isRefreshing = false;
};

class ClickToRefresh final : public Component, public PressListener {
public:
    static constexpr float HoldTime = 1;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { _isPointerDown = false; }
    void OnPointerExit(const PointerEvent& /*event*/) override { _isPointerDown = false; }
    void OnPointerClick(const PointerEvent& event) override;

    Event<> OnClick;
    Event<> OnLongPress;

private:
    void OnFrame() override;

    bool _isPointerDown = false;
    float _pointerDownTimer = 0;
};

}  // namespace TessoraCore::DebugSystem::Pages
