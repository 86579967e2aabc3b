// Prepares input, language and orientation, and then hands over to the game scene.
#pragma once

#include "core/utilities/SceneSingleton.h"
#include "core/utilities/screen/OrientationManager.h"

class Main final : public SceneSingleton<Main> {
public:
    Handle<OrientationManager> m_OrientationManager;

protected:
    void OnStart() override;

private:
    static constexpr float WAIT_INTERVAL_FOR_ROTATION = 0.05f;
    static constexpr float MAXIMUM_WAIT_TIME = 1;

    static bool GameInLandscapeMode();
    bool WaitTimerExceeded() const { return m_WaitTimer > MAXIMUM_WAIT_TIME; }

    /// The table is laid out when it loads, so a phone that is held sideways gets a moment to turn.
    Task<> LoadGameWhenUpright();

    float m_WaitTimer = 0;
};
