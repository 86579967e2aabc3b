// Changes that take time:
//
//     Tween::Scale(card, Vec3::All(1), 0.2f).SetEase(Ease::OutBack).SetUnscaled().OnComplete(this, &View::Shown);
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Handler.h"
#include "engine/tween/Bezier.h"
#include "engine/tween/Ease.h"

class SceneObject;
struct TweenState;

using TweenValue = std::variant<float, Vec2, Vec3, Color>;

/// Refers to one tween, which runs whether or not the reference is kept. Once it is over, and for an empty reference,
/// every call does nothing.
///
/// A tween is linear and on game time unless told otherwise. It reads its start value when its delay ends, and changes
/// nothing inside the call that makes it, even with a duration of 0. All tweens step once a frame, after the routines,
/// in the order in which they were made. They go on while their object is inactive, and die with it.
class Tween {
public:
    Tween() = default;

    static Tween Move(SceneObject& object, Vec3 worldPosition, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec3 localPosition, float seconds);
    /// Leaves the depth alone.
    static Tween MoveLocalXy(SceneObject& object, Vec2 localPosition, float seconds);
    static Tween MoveAnchored(SceneObject& object, Vec2 anchoredPosition, float seconds);
    /// Through world space, along curves that follow each other and take equal times.
    static Tween MoveAlong(SceneObject& object, std::vector<Bezier> path, float seconds);

    /// Each angle takes the shorter way round.
    static Tween Rotate(SceneObject& object, Vec3 worldAngles, float seconds);
    static Tween RotateLocal(SceneObject& object, Vec3 localAngles, float seconds);
    /// Turns by any number of degrees about an axis of the world.
    static Tween Spin(SceneObject& object, Vec3 unitAxis, float degrees, float seconds);

    static Tween Scale(SceneObject& object, Vec3 localScale, float seconds);
    static Tween Resize(SceneObject& object, Vec2 sizeDelta, float seconds);

    /// The object's own sprite, image or label. These throw `EmptyHandle` when it has none.
    static Tween Tint(SceneObject& object, Color color, float seconds);
    static Tween Fade(SceneObject& object, float alpha, float seconds);
    /// Every sprite, image and label on and below the object, each from its own alpha.
    static Tween FadeAll(SceneObject& object, float alpha, float seconds);
    /// The object's UI group. Throws `EmptyHandle` when it has none.
    static Tween FadeGroup(SceneObject& object, float alpha, float seconds);

    static Tween Value(SceneObject& owner, float from, float to, float seconds, Handler<float> onStep);
    /// Changes nothing: it is there for its callbacks.
    static Tween Timer(SceneObject& owner, float seconds);

    /// A cancelled tween leaves things as they are and does not complete.
    static void CancelAll(const SceneObject& object);
    static void CancelAll();
    static bool IsAnyRunning(const SceneObject& object);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Runs, and waits out its delay, whatever the time scale.
    Tween SetUnscaled(bool isUnscaled = true) const;
    /// Without end: from the start each time, or back and forth.
    Tween Loop() const;
    Tween PingPong() const;

    /// When the delay ends, before the start value is read.
    Tween OnStart(Handler<> callback) const;
    Tween OnComplete(Handler<> callback) const;
    template <class Owner, class Function>
    Tween OnStart(Owner* owner, Function function) const {
        return OnStart({owner, std::move(function)});
    }
    template <class Owner, class Function>
    Tween OnComplete(Owner* owner, Function function) const {
        return OnComplete({owner, std::move(function)});
    }

    /// Replaces the end value with another of its type; the start value and the time left stay.
    void Retarget(TweenValue end) const;
    void Cancel() const;
    /// True during the delay too.
    bool IsRunning() const;

private:
    friend class TweenSequence;

    Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween Change(const std::function<void(TweenState&)>& edit) const;

    std::weak_ptr<TweenState> _state;
};
