// Components that switch a placed object between its portrait and landscape values, every frame.
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/scene/Component.h"

namespace EuchreGame {

/// Sets the anchor of its object's `AnchorTransform`.
class AnchorOrientationView final : public Component {
public:
    /// Takes the present offsets as the resting ones, to which the introduction slides the label.
    void UpdateOriginalOffsets();

    Vec2 offsetLandscape;
    /// Added to x in landscape when the safe area is raised.
    float OffsetAdjustLandscapeNoHomeButton = 0;
    Vec2 offsetPortrait;
    Vec2 originalPortraitOffset;
    Vec2 originalLandscapeOffset;

protected:
    void OnStart() override { UpdateOriginalOffsets(); }
    void OnFrame() override;
};

/// Sets the offset of its object's `SpriteAxisLayout`.
class SpriteLayoutOrientationView final : public Component {
public:
    float offsetLandscape = 0;
    float offsetPortrait = 0;
    /// Added in landscape when the safe area is raised.
    float m_ExtraFixForTabletWithNotch = 0;

protected:
    void OnFrame() override;
};

/// Sets its object's local position.
class TableSlotViewOrientation final : public Component {
public:
    static constexpr float VeryLongAspect = 0.46f;

    Handle<Camera> gameCamera;
    Vec3 positionLandscape;
    Vec3 positionPortrait;
    Vec3 positionPortraitVeryLongAspectRatio;

protected:
    void OnFrame() override;
};

/// Sets its object's UI rectangle.
class OrientationWindow final : public Component {
public:
    Vec2 sizeLandscape;
    Vec2 sizePortrait;
    Vec2 positionLandscape;
    Vec2 positionPortrait;

protected:
    void OnFrame() override;
};

}  // namespace EuchreGame
