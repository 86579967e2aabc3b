/*
 * Opens and closes a window by scaling its content, and keeps the backdrop and the top bar's cover
 * in step with it. Show activates everything before the content grows, while Hide conceals it only
 * after the content has shrunk. A dismissal cuts both short and conceals at once.
 */
#include "screens/windows/Window.h"

#include <utility>

#include "core/diagnostics/CrashBreadcrumbHistory.h"
#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/DeviceNotchUtility.h"
#include "core/utilities/screen/OrientationManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/GameController.h"
#include "table/animation/AnimationHelper.h"

namespace EuchreGame::UI {

using TessoraCore::SafeArea::Notch::DeviceNotchUtility;

namespace {

constexpr float ScaleSeconds = 0.2f;

}  // namespace

void Window::Show() {
    CrashBreadcrumbHistory::LogHistory("[Window] SHOW : {0}", Object().Name());
    Tween::CancelAll(*content);  // the end of a closing animation would hide the window again
    _isOpened = true;
    _isDismissed = false;
    EnableBackground();
    content->SetActive(true);
    OnShow();
    AnimationHelper::ScaleUp(*content, Vec3::All(ShownScale()), {this, &Window::FinishShowing}, ScaleSeconds, true);
}

void Window::Hide() {
    CrashBreadcrumbHistory::LogHistory("[Window] HIDE {0}", Object().Name());
    // Time runs again from the start of the closing, not from its end.
    if (ZeroTimeScaleOnShow) Time::SetScale(1);
    AnimationHelper::ScaleZero(*content, {this, &Window::FinishHiding}, ScaleSeconds);
    OnHide();
}

// A backdrop lies over the top bar too.
void Window::EnableBackground() const {
    if (!background) return;
    background->Object().SetActive(true);
    m_TopHud.Set(true);
}

void Window::DisableBackground() const {
    if (!background) return;
    background->Object().SetActive(false);
    m_TopHud.Set(false);
}

void Window::OnStart() {
    GameEvents().OnDismissWindows.Add(this, &Window::OnDismiss);
    OrientationManager::OnScreenChanged().Add(this, &Window::FitToScreen);
    // Every window starts out by closing, along the same path as later, so the content and
    // backdrop end up inactive.
    Hide();
}

void Window::Grow() const {
    AnimationHelper::ScaleUp(Object(), Vec3::All(1), {}, ScaleSeconds);
}

void Window::ShrinkThen(std::function<void()> next) {
    const auto goOn = [this, next = std::move(next)] {
        // A dismissal cancels only the content's animations, and this one scales the window's own
        // object. It may still finish, so the flag is checked at its end.
        if (!_isDismissed) next();
    };
    AnimationHelper::ScaleZero(Object(), {this, goOn}, ScaleSeconds);
}

IGameEvents& Window::GameEvents() {
    return *EuchreGameEvents::Instance();
}

int Window::UserId() {
    return GameController::Instance()->GetUserId();
}

void Window::OnDismiss() {
    _isDismissed = true;
    StopAllRoutines();
    Conceal();
    // Otherwise the end of a running animation could still call FinishShowing or FinishHiding for
    // a window already dismissed.
    Tween::CancelAll(*content);
    OnDismissed();
}

void Window::FinishShowing() {
    FitToScreen();  // it may have changed while the content grew
    OnFinishShowing();
}

void Window::FinishHiding() {
    _isOpened = false;
    Conceal();
}

void Window::Conceal() const {
    DisableBackground();
    content->SetActive(false);
}

void Window::FitToScreen() const {
    // A running animation would overwrite the scale, and FinishShowing fits the content
    // afterwards. Hidden content can wait, since Show works out the scale anew.
    if (!content->IsActiveSelf() || Tween::IsAnyRunning(*content)) return;
    content->Pose().SetLocalScale(Vec3::All(ShownScale()));
}

float Window::ShownScale() const {
    // Landscape comes first, so there a notch makes no difference.
    if (!DeviceData::IsPortrait()) return m_SizeModifierTablet;
    return DeviceNotchUtility::HasTopNotch() ? 1 : m_SizeModifierShortPhone;
}

}  // namespace EuchreGame::UI
