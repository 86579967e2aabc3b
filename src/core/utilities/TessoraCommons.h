// The game's short vocabulary for the bus, so that it need not know the library's messages.
#pragma once

#include <string>

#include "base/Handler.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/tasks/Task.h"

namespace Tessora::Utilities {

class TessoraCommons {
public:
    /// Ends once the privacy questions are settled.
    static Task<> CanProceedToGameplay();

    static void EmitRoundStarted(std::string mode);
    static void EmitRoundFinished(std::string mode, int score);
    static void EmitSoundChanged(bool isOn);
    static void OpenMiniStorePanel(std::string crossPromoLocation);
    static void OpenMoreGamesPanel();

    // These hear only what happens from now on, and cannot be taken back: give the handler an owner if it has one.
    static void ApplicationPaused(Handler<bool> action);
    static void ApplicationFocusChanged(Handler<bool> action);
    static void ApplicationQuit(Handler<> action);
    static void OrientationChanged(Handler<ScreenOrientation> action);
    static void NetworkReachabilityChanged(Handler<NetworkReachability> action);
};

}  // namespace Tessora::Utilities
