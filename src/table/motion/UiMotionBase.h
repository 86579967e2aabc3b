// One channel of a frame-stepped motion.
#pragma once

#include "base/Handler.h"
#include "engine/scene/Component.h"

namespace EuchreGame {

class UiMotion;

class IUiMotionHandler {
public:
    virtual UiMotion& Motion() = 0;
    /// The component whose object is moved, and on which a delay waits.
    virtual Component& Host() = 0;

protected:
    ~IUiMotionHandler() = default;
};

/// Advances while it is operating, and snaps to its target once it is within the threshold. It must not outlive its
/// host.
class UiMotionBase {
public:
    explicit UiMotionBase(IUiMotionHandler& owner) : Handler(owner.Host()) {}
    UiMotionBase(const UiMotionBase&) = delete;
    UiMotionBase& operator=(const UiMotionBase&) = delete;
    virtual ~UiMotionBase() = default;

    /// The target and the speed hold at once, even with a delay.
    void Execute(Vec3 target, float speed, float delay = 0);
    void StopMotion() { IsOperating = false; }
    /// One frame's step.
    void Tick();

    virtual float Threshold() const { return _threshold; }
    void SetThreshold(float threshold) { _threshold = threshold; }

    ::Handler<> OnFinishMotion;
    bool IsOperating = false;
    Vec3 Target;
    Component& Handler;
    float Speed = 0;
    /// For movement: `Speed` is units a second, rather than the part of the remaining way.
    bool IsConstant = false;

protected:
    virtual bool CheckFinalState() const = 0;
    virtual void KeepMotion(float step) = 0;
    /// Puts the host exactly on the target.
    virtual void OnMotionEnds() = 0;

private:
    Task<> AllowMotion(float delay);

    float _threshold = 0.01f;
};

}  // namespace EuchreGame
