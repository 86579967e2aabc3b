/*
 * Sets the app up and leaves the loading of the game to a routine that polls the screen's shape,
 * so OnStart can go on to set the orientation while a phone is still being turned.
 */
#include "screens/shell/Main.h"

#include "core/localization/LocalizationController.h"
#include "core/native/Native.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "screens/shell/SceneLoader.h"

using TessoraCore::Utilities::Native;
using Trelvok::Localization::Core::LocalizationController;

void Main::OnStart() {
    constexpr int framesPerSecond = 60;
    Input::SetMultiTouchEnabled(false);
    Application::SetTargetFrameRate(framesPerSecond);
    LocalizationController::Initialize();
    StartRoutine(LoadGameWhenUpright());
    m_OrientationManager->SetupScreenOrientation();
}

bool Main::GameInLandscapeMode() {
    return Screen::Width() > Screen::Height();
}

Task<> Main::LoadGameWhenUpright() {
    m_WaitTimer = 0;
    if (Native::IsPhone()) {
        // The timer adds up the intervals, so a phone that stays sideways is let through after
        // about 1 second, some 20 steps of 0.05, and the game loads anyway.
        while (GameInLandscapeMode() && !WaitTimerExceeded()) {
            m_WaitTimer += WAIT_INTERVAL_FOR_ROTATION;
            co_await WaitSeconds(WAIT_INTERVAL_FOR_ROTATION);
            OrientationManager::AllowRotations();
        }
    }
    SceneLoader::Instance()->Load(SceneType::Game);
}
