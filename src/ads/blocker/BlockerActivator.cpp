/*
 * Runs the life of the cover: `Show` keeps the callback, starts a clock and listens for opened
 * ads, and `Hide` undoes this, called by the owner or by a tap that counts. Taps are ignored until
 * the timeout has passed or an interstitial has opened.
 */
#include "ads/blocker/BlockerActivator.h"

#include <string>
#include <utility>

#include "base/Log.h"
#include "engine/time/Time.h"
#include "framework/bus/IMediator.h"
#include "framework/modules/Services.h"
#include "platform/ICrashReporter.h"
#include "platform/Platform.h"

namespace Tessora::Modules::Advertisement::Ui {

using TessoraCore::Services;

void BlockerActivator::OnCreate() {
    _button = Object().Get<Button>();
    _image = Object().Get<Image>();
    // Kept so that switching `IsVisible` off brings the image's own tint back.
    _originalColor = _image->Tint();
    _button->OnClick.Add(this, &BlockerActivator::OnTap);
}

void BlockerActivator::OnFrame() {
    const bool isEnabled = _button->IsInteractable() && ShouldHandleTaps();
    const Color diagnosticColor = isEnabled ? _enabledColor : _visibleColor;
    _image->SetTint(IsVisible ? diagnosticColor : _originalColor);
}

void BlockerActivator::Show(std::function<void()> action) {
    _wasAdShown = false;
    _callbackAction = std::move(action);
    _blockerShownTimestamp = Time::UnscaledNow();
    // A second `Show` while active replaces the callback without running the old one and restarts
    // the clock, but must not listen twice.
    if (Object().IsActiveSelf()) return;
    Object().SetActive(true);
    Services::Mediator()->Listen(this, &BlockerActivator::OnAdOpened);
}

void BlockerActivator::Hide(bool withCallback) {
    if (const auto bus = Services::Mediator()) bus->Unlisten(this, &BlockerActivator::OnAdOpened);
    Object().SetActive(false);
    const auto action = std::exchange(_callbackAction, nullptr);  // it may show the blocker again
    if (withCallback && action) action();
}

double BlockerActivator::ElapsedTime() const {
    return Time::UnscaledNow() - _blockerShownTimestamp;
}

bool BlockerActivator::ShouldHandleTaps() const {
    // Shown at 10 s, a tap at 12 s is too early (2 < 3) and one at 13 s counts. The slack absorbs
    // a rounding error right at the limit.
    return ElapsedTime() + Time::Slack >= TimeoutInSeconds;
}

void BlockerActivator::OnAdOpened(const TessoraCore::Ads::AdOpened& opened) {
    if (opened.AdType == TessoraCore::Ads::Types::AdType::Interstitial) _wasAdShown = true;
}

void BlockerActivator::OnTap() {
    if (!_wasAdShown && !ShouldHandleTaps()) return;
    const std::string line =
        fmt::format("Blocker used, tap at {:.3f} interstitial {}shown", ElapsedTime(), _wasAdShown ? "" : "not ");
    Platform::Get<Platform::ICrashReporter>().Log(line);
    Log::Info(line);
    Hide(true);
}

}  // namespace Tessora::Modules::Advertisement::Ui
