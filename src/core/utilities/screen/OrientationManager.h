// Decides which way the screen may turn, and tells the layouts when it has changed.
#pragma once

#include "base/Event.h"
#include "core/utilities/SceneSingleton.h"
#include "engine/app/Screen.h"

class OrientationManager final : public PersistentSceneSingleton<OrientationManager> {
public:
    using OrientationChangedEvent = Event<ScreenOrientation>;

    /// Raised when the screen's width changes, and once for a top notch that is reported only after start-up.
    static Event<>& OnScreenChanged();
    /// Raised by `SetCurrentOrientation`.
    static OrientationChangedEvent& OrientationChangedEventHandler();

    /// Portrait for a phone, landscape for a tablet.
    static void AllowRotations();
    /// Allows the rotations, and turns the screen to suit the table's layout.
    static void SetupScreenOrientation();

    ScreenOrientation CurrentOrientation() const;
    void SetCurrentOrientation(ScreenOrientation orientation);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Task<> RecheckNotch();

    int m_CachedWidth = 0;
    bool m_CachedNotch = false;
    ScreenOrientation currentOrientation = ScreenOrientation::Unknown;
};
