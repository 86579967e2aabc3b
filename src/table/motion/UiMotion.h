// Moves, turns and resizes an object by one small step each time that its owner ticks it.
#pragma once

#include "table/motion/UiMotionBase.h"

namespace EuchreGame {

/// In x and y, at a fixed depth.
class UiMotionMovement final : public UiMotionBase {
public:
    using UiMotionBase::Execute;
    using UiMotionBase::UiMotionBase;

    void Execute(Vec2 point, float speed, float delay, float z);
    void Teleport(Vec3 position) { Handler.Pose().SetPosition(position); }
    void TeleportZ(float z);

    float Z = 0;

protected:
    bool CheckFinalState() const override;
    void KeepMotion(float step) override;
    void OnMotionEnds() override;
};

/// The speed is in degrees a second.
class UiMotionRotation final : public UiMotionBase {
public:
    using UiMotionBase::UiMotionBase;

    float Threshold() const override { return 0.05f; }

    bool IsLocal = false;

protected:
    bool CheckFinalState() const override;
    void KeepMotion(float step) override;
    void OnMotionEnds() override { Turn(Quat::FromEuler(Target)); }

private:
    Quat Current() const;
    void Turn(Quat rotation);
};

class UiMotionScale final : public UiMotionBase {
public:
    using UiMotionBase::UiMotionBase;

protected:
    bool CheckFinalState() const override;
    void KeepMotion(float step) override;
    void OnMotionEnds() override { Handler.Pose().SetLocalScale(Target); }
};

class UiMotion {
public:
    explicit UiMotion(IUiMotionHandler& owner) : Movement(owner), Rotation(owner), Scale(owner) {}

    void Tick();

    void MoveTo(Vec3 position, float speed, float delay = 0) { Movement.Execute(position, speed, delay); }
    void MoveToWithZ(Vec3 position, float speed, float z, float delay = 0) {
        Movement.Execute(position.Xy(), speed, delay, z);
    }
    void Teleport(Vec3 position) { Movement.Teleport(position); }
    /// In world angles, unless `RotateLocalTo` was used before.
    void RotateTo(Vec3 angles, float speed) { Rotation.Execute(angles, speed); }
    void RotateLocalTo(Vec3 angles, float speed);
    void ScaleTo(Vec3 scale, float speed, float delay = 0) { Scale.Execute(scale, speed, delay); }

    UiMotionMovement Movement;
    UiMotionRotation Rotation;
    UiMotionScale Scale;
};

}  // namespace EuchreGame
