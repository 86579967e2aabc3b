/*
 * Polls the screen's width in each frame and, when it differs from the cached one, applies the
 * rotation rules again before it tells the listeners. Both events sit in one global ScreenEvents,
 * so they can be reached without an instance. Besides the polling, a routine begun at start-up
 * looks at the top notch a second time.
 */
#include "core/utilities/screen/OrientationManager.h"

#include "base/Global.h"
#include "core/native/Native.h"
#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/DeviceNotchUtility.h"
#include "engine/tasks/Wait.h"

using TessoraCore::SafeArea::Notch::DeviceNotchUtility;
using TessoraCore::Utilities::Native;

namespace {

constexpr double NotchRecheckSeconds = 1.5;

struct ScreenEvents {
    Event<> ScreenChanged;
    OrientationManager::OrientationChangedEvent OrientationChanged;
};

}  // namespace

Event<>& OrientationManager::OnScreenChanged() {
    return Global<ScreenEvents>::Get().ScreenChanged;
}

OrientationManager::OrientationChangedEvent& OrientationManager::OrientationChangedEventHandler() {
    return Global<ScreenEvents>::Get().OrientationChanged;
}

void OrientationManager::AllowRotations() {
    // Each call passes the answer itself, so a phone is refused landscape by the same pass that
    // grants it portrait.
    Screen::AllowRotation(ScreenOrientation::Portrait, Native::IsPhone());
    Screen::AllowRotation(ScreenOrientation::PortraitUpsideDown, Native::IsPhone());
    Screen::AllowRotation(ScreenOrientation::LandscapeRight, Native::IsTablet());
    Screen::AllowRotation(ScreenOrientation::LandscapeLeft, Native::IsTablet());
}

void OrientationManager::SetupScreenOrientation() {
    AllowRotations();
    Screen::SetOrientation(DeviceData::IsPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
}

ScreenOrientation OrientationManager::CurrentOrientation() const {
    if (currentOrientation == ScreenOrientation::Unknown) SetupScreenOrientation();
    return currentOrientation;
}

void OrientationManager::SetCurrentOrientation(ScreenOrientation orientation) {
    currentOrientation = orientation;
    OrientationChangedEventHandler().Raise(orientation);
}

void OrientationManager::OnStart() {
    m_CachedWidth = Screen::Width();
    // Must be set before the routine starts, which compares against it later.
    m_CachedNotch = DeviceNotchUtility::HasTopNotch();
    StartRoutine(RecheckNotch());
    Object().KeepAcrossScenes();
}

void OrientationManager::OnFrame() {
    // A turn by 180 degrees keeps the width and so passes unnoticed here.
    if (Screen::Width() == m_CachedWidth) return;
    SetupScreenOrientation();
    // Read again after the setup, so that a width the setup changes at once is not reported a
    // second time in the next frame.
    m_CachedWidth = Screen::Width();
    OnScreenChanged().Raise();
}

Task<> OrientationManager::RecheckNotch() {
    co_await WaitSeconds(NotchRecheckSeconds);
    // Runs a single time, and any difference counts: a notch that has gone raises the event as
    // well as one that has appeared.
    if (DeviceNotchUtility::HasTopNotch() != m_CachedNotch) OnScreenChanged().Raise();
}
