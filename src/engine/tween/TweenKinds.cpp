// What each kind of tween reads and writes.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/tween/ITintable.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace {

using Started = std::weak_ptr<TweenState>;
using Step = TweenState::Step;

/// `begin` and its step run only while the owner lives, so they may refer to it and to its pose.
Started Start(SceneObject& owner, TweenValue end, float seconds, std::function<Step()> begin) {
    // A negative duration counts as 0.
    return TweenRunner::Current().Add(
        {.Owner = owner, .End = end, .Seconds = std::max(0.0f, seconds), .Begin = std::move(begin)});
}

template <class T>
T Mix(T from, T to, float fraction) {
    // At 1 the target itself is returned, because the sum can miss it by a rounding error. A
    // fraction above 1 goes past the target.
    return fraction == 1 ? to : from + (to - from) * fraction;
}

Vec3 MixAngles(Vec3 from, Vec3 to, float fraction) {
    // Shifts the start by whole turns until it lies within 180 degrees of the target. From 350 to
    // 10 the remainder of 340 is -20, so the start becomes -10 and the angle turns 20 degrees
    // forwards.
    const auto nearest = [](float angle, float near) { return near + std::remainder(angle - near, 360.0f); };
    return Mix(Vec3{nearest(from.X, to.X), nearest(from.Y, to.Y), nearest(from.Z, to.Z)}, to, fraction);
}

template <class T, class Read, class Write>
Started Between(SceneObject& owner, T to, float seconds, Read read, Write write, T (*mix)(T, T, float) = Mix<T>) {
    // `read` runs when the tween begins, not here, and its result stays in the step as the start
    // value. The end value comes in with each step instead of being captured, which is what lets
    // `Retarget` replace it midway.
    return Start(owner, to, seconds, [=]() -> Step {
        return
            [=, from = read()](const TweenValue& end, float fraction) { write(mix(from, std::get<T>(end), fraction)); };
    });
}

template <class Part, class T, class Result>
Started Property(SceneObject& owner, Part& part, T (Part::*get)() const, Result (Part::*set)(T), T to, float seconds,
                 T (*mix)(T, T, float) = Mix<T>) {
    // Binds the accessors to the part's address, so the part must live as long as the owner, as
    // its pose and box do. `Result` admits setters that return something; the value is ignored.
    return Between(owner, to, seconds, std::bind_front(get, &part), std::bind_front(set, &part), mix);
}

/// A component can be destroyed ahead of its object; a tween then has nothing left to change.
template <class Interface>
struct Reach {
    // The interfaces do not derive from `Component`, so its lifetime is reached by a cast at run
    // time. A target that is no component throws `std::bad_cast`.
    explicit Reach(Interface& target) : Target(&target), Life(dynamic_cast<Component&>(target).Life()) {}

    Interface* Get() const { return Life.expired() ? nullptr : Target; }

    Interface* Target;
    Lifetime Life;
};

template <class Interface, class T>
Started ComponentProperty(SceneObject& owner, T (Interface::*get)() const, void (Interface::*set)(T), T to,
                          float seconds) {
    // The component is looked up when the tween is made, so a missing one throws at the call and
    // not after the delay.
    const Reach<Interface> reach(owner.Get<Interface>());
    // If the component is gone by the start, the target value stands in for the start value, and
    // the writes below do nothing.
    const auto read = [=] { return reach.Get() ? (reach.Get()->*get)() : to; };
    return Between(owner, to, seconds, read, [=](T value) {
        if (Interface* target = reach.Get()) (target->*set)(value);
    });
}

Step FadeStep(const std::vector<ITintable*>& targets) {
    std::vector<std::pair<Reach<ITintable>, float>> starts;
    // Each target keeps its own starting alpha: two at 0.2 and 1 that fade to 0 are at 0.1 and 0.5
    // half way.
    for (ITintable* target : targets) starts.emplace_back(Reach(*target), target->Tint().A);
    return [starts = std::move(starts)](const TweenValue& end, float fraction) {
        for (const auto& [reach, from] : starts) {
            ITintable* target = reach.Get();
            // The tint is read again at each step and only its alpha replaced, so colour changes
            // made during the fade survive.
            if (target) target->SetTint(target->Tint().WithAlpha(Mix(from, std::get<float>(end), fraction)));
        }
    };
}

}  // namespace

Tween Tween::Move(SceneObject& object, Vec3 worldPosition, float seconds) {
    return Property(object, object.Pose(), &Transform::Position, &Transform::SetPosition, worldPosition, seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Vec3 localPosition, float seconds) {
    return Property(object, object.Pose(), &Transform::LocalPosition, &Transform::SetLocalPosition, localPosition,
                    seconds);
}

Tween Tween::MoveLocalXy(SceneObject& object, Vec2 localPosition, float seconds) {
    Transform& pose = object.Pose();
    // The depth is read at each write, not once at the start, so other code can change it while
    // the tween runs.
    return Between(
        object, localPosition, seconds, [&pose] { return pose.LocalPosition().Xy(); },
        [&pose](Vec2 xy) { pose.SetLocalPosition(Vec3::From(xy, pose.LocalPosition().Z)); });
}

Tween Tween::MoveAnchored(SceneObject& object, Vec2 anchoredPosition, float seconds) {
    return Property(object, object.Box(), &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, anchoredPosition,
                    seconds);
}

Tween Tween::MoveAlong(SceneObject& object, std::vector<Bezier> path, float seconds) {
    // An empty path would leave no curve to pick: the upper bound of the clamp below would be -1.
    if (path.empty()) throw std::invalid_argument("A path needs at least one curve.");
    const auto count = static_cast<float>(path.size());
    // The value runs from 0 to the number of curves, one unit for each, which gives them equal
    // times. The whole part picks the curve and the rest is the position on it: 1.25 is the second
    // curve at 0.25.
    return Value(object, 0, count, seconds, [&object, count, path = std::move(path)](float along) {
        // At the very end of three curves `along` is 3; the clamp holds the index at 2, so the
        // last curve is read at 1.
        const float curve = std::clamp(std::floor(along), 0.0f, count - 1);
        object.Pose().SetPosition(path[static_cast<std::size_t>(curve)].At(along - curve));
    });
}

Tween Tween::Rotate(SceneObject& object, Vec3 worldAngles, float seconds) {
    return Property(object, object.Pose(), &Transform::Euler, &Transform::SetEuler, worldAngles, seconds, MixAngles);
}

Tween Tween::RotateLocal(SceneObject& object, Vec3 localAngles, float seconds) {
    return Property(object, object.Pose(), &Transform::LocalEuler, &Transform::SetLocalEuler, localAngles, seconds,
                    MixAngles);
}

Tween Tween::Spin(SceneObject& object, Vec3 unitAxis, float degrees, float seconds) {
    // The end value is the angle itself, counted from 0, so whole turns are kept: 720 degrees at a
    // quarter of the way is a turn of 180.
    return Start(object, degrees, seconds, [&object, unitAxis]() -> Step {
        return [&object, unitAxis, from = object.Pose().Rotation()](const TweenValue& end, float fraction) {
            // Each step turns the stored starting rotation, not the one from the step before, so
            // rounding errors do not add up.
            object.Pose().SetRotation(Quat::AboutAxis(unitAxis, std::get<float>(end) * fraction) * from);
        };
    });
}

Tween Tween::Scale(SceneObject& object, Vec3 localScale, float seconds) {
    return Property(object, object.Pose(), &Transform::LocalScale, &Transform::SetLocalScale, localScale, seconds);
}

Tween Tween::Resize(SceneObject& object, Vec2 sizeDelta, float seconds) {
    return Property(object, object.Box(), &UiRect::SizeDelta, &UiRect::SetSizeDelta, sizeDelta, seconds);
}

Tween Tween::Tint(SceneObject& object, Color color, float seconds) {
    return ComponentProperty(object, &ITintable::Tint, &ITintable::SetTint, color, seconds);
}

Tween Tween::Fade(SceneObject& object, float alpha, float seconds) {
    // The component is found now, but its alpha is read only when the tween begins. If it has been
    // destroyed by then, the step gets no targets and does nothing.
    return Start(object, alpha, seconds, [reach = Reach(object.Get<ITintable>())] {
        return reach.Get() ? FadeStep({reach.Get()}) : FadeStep({});
    });
}

Tween Tween::FadeAll(SceneObject& object, float alpha, float seconds) {
    // The search waits for the tween to begin, so what joins the object during the delay fades
    // too, while later arrivals are left out.
    return Start(object, alpha, seconds,
                 [&object] { return FadeStep(object.FindAllBelow<ITintable>(Inactive::Include)); });
}

Tween Tween::FadeGroup(SceneObject& object, float alpha, float seconds) {
    return ComponentProperty(object, &IFadeable::Alpha, &IFadeable::SetAlpha, alpha, seconds);
}

Tween Tween::Value(SceneObject& owner, float from, float to, float seconds, Handler<float> onStep) {
    // The start is the fixed `from` instead of something read from the owner, and the handler
    // takes the place of the setter.
    return Between(owner, to, seconds, [from] { return from; }, std::move(onStep));
}

Tween Tween::Timer(SceneObject& owner, float seconds) {
    // An ordinary value tween without a handler, so delay, repeats and callbacks work as for the
    // others.
    return Value(owner, 0, 1, seconds, nullptr);
}
