// Keeps the windows of the table's middle where that middle is on this device.
#pragma once

#include "engine/scene/Component.h"

/// On a portrait table without a top notch, the content stays where the scene put it, or goes back there.
class MiddleWindowsPositionAdjuster final : public Component {
public:
    Handle<SceneObject> m_Content;
    /// The content's height over its anchor, under a top notch and on the landscape table.
    float m_AdjustPosition = -70;
    float m_AdjustPositionTablet = 73;

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(SetPositionOnceSettled()); }

private:
    void SetPosition() const;
    Task<> SetPositionOnceSettled();

    /// Where the scene put the content, which the landscape table and a notch move it from.
    Vec2 _portraitPosition;
};
