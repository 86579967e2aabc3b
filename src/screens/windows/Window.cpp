#include "screens/windows/Window.h"

#include "core/diagnostics/CrashBreadcrumbHistory.h"
#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/DeviceNotchUtility.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/GameController.h"

namespace EuchreGame::UI {

using TessoraCore::SafeArea::Notch::DeviceNotchUtility;

void Window::Show() {
    CrashBreadcrumbHistory::LogHistory("[Window] SHOW : {0}", Object().Name());
    Tween::CancelAll(*content);  // the end of a closing animation would hide the window again
    _isOpened = true;
    _isDismissed = false;
    EnableBackground();
    content->SetActive(true);
    OnShow();
    content->Pose().SetLocalScale({});
    Tween::Scale(*content, Vec3::All(ShownScale()), 0.2f)
        .SetEase(Ease::OutCirc)
        .SetUnscaled()
        .OnComplete(this, &Window::OnFinishShowing);
}

void Window::Hide() {
    CrashBreadcrumbHistory::LogHistory("[Window] HIDE {0}", Object().Name());
    if (ZeroTimeScaleOnShow) Time::SetScale(1);
    Tween::Scale(*content, Vec3{}, 0.2f).SetEase(Ease::InSine).SetUnscaled().OnComplete(this, [this] {
        _isOpened = false;
        Conceal();
    });
    OnHide();
}

void Window::EnableBackground() const {
    if (background) background->Object().SetActive(true);
}

void Window::DisableBackground() const {
    if (background) background->Object().SetActive(false);
}

void Window::OnStart() {
    GameEvents().OnDismissWindows.Add(this, &Window::OnDismiss);
    Hide();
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
    Tween::CancelAll(*content);
    OnDismissed();
}

void Window::Conceal() const {
    DisableBackground();
    content->SetActive(false);
}

float Window::ShownScale() const {
    if (!DeviceData::IsPortrait()) return m_SizeModifierTablet;
    return DeviceNotchUtility::HasTopNotch() ? 1 : m_SizeModifierShortPhone;
}

}  // namespace EuchreGame::UI
