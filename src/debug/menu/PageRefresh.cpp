#include "debug/menu/PageRefresh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "debug/controls/Control.h"
#include "engine/time/Time.h"

namespace TessoraCore::DebugSystem::Pages {

void RefreshTimeBar::ShowConfirmationIcon() {
    SceneObject& icon = confirmationIcon->Object();
    const float fadeOutSeconds = std::floor(std::min(TimeToRefresh / 2, 1.0f));
    Tween::CancelAll(icon);
    Tween::Fade(icon, 1, 0.1f).SetUnscaled().OnComplete(&icon, [&icon, fadeOutSeconds] {
        Tween::Fade(icon, 0, fadeOutSeconds).SetUnscaled();
    });
}

void RefreshTimeBar::OnEnable() {
    Resume();
    ResetTimer();
    loadingBar->SetFillAmount(0);
    Tween::CancelAll(confirmationIcon->Object());
    confirmationIcon->SetTint(confirmationIcon->Tint().WithAlpha(0));
}

void RefreshTimeBar::OnFrame() {
    if (_isPaused) return;
    if (_time < TimeToRefresh) {
        _time += Time::UnscaledDelta();
        loadingBar->SetFillAmount(_time / TimeToRefresh);
        return;
    }
    ResetTimer();  // first, so that a page whose refresh fails does not try on every frame
    ShowConfirmationIcon();
    OnTimerFinished.Raise();
}

void PullToRefresh::OnDrag(const PointerEvent& /*event*/) {
    if (_isRefreshing) return;
    const float pull = -content->Box().AnchoredPosition().Y * Controls::UnitsPerDp;
    _isRefreshing = pull > RefreshThreshold;
    refreshIndicator->Object().SetActive(pull > 0);
    refreshIndicator->SetSprite(_isRefreshing ? releaseToRefreshIndicator : pullDownIndicator);
    if (_isRefreshing) OnPull.Raise();
}

void PullToRefresh::OnEndDrag(const PointerEvent& /*event*/) {
    refreshIndicator->Object().SetActive(false);
    if (std::exchange(_isRefreshing, false)) OnRelease.Raise();
}

void ClickToRefresh::OnPointerDown(const PointerEvent& /*event*/) {
    _isPointerDown = true;
    _pointerDownTimer = 0;
}

void ClickToRefresh::OnPointerClick(const PointerEvent& /*event*/) {
    if (_pointerDownTimer < HoldTime) OnClick.Raise();
}

void ClickToRefresh::OnFrame() {
    if (!_isPointerDown) return;
    _pointerDownTimer += Time::UnscaledDelta();
    if (_pointerDownTimer < HoldTime) return;
    _isPointerDown = false;
    OnLongPress.Raise();
}

}  // namespace TessoraCore::DebugSystem::Pages
