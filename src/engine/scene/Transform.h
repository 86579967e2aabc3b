// Where an object is: position, rotation and scale, relative to its parent and in the world.
#pragma once

#include "base/Geometry.h"

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation) { _rotation = rotation; }
    Vec3 LocalEuler() const { return _rotation.Euler(); }
    void SetLocalEuler(Vec3 degrees) { _rotation = Quat::FromEuler(degrees); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale) { _scale = scale; }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return Rotation().Euler(); }
    void SetEuler(Vec3 degrees) { SetRotation(Quat::FromEuler(degrees)); }
    /// The product of the scales from the root down; exact unless a rotated object hangs below an uneven scale.
    Vec3 Scale() const;
    void SetScale(Vec3 scale);

    Affine LocalToParent() const { return Affine::From(LocalPosition(), _rotation, _scale); }
    Affine LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld().Point(localPoint); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class UiRect;

    const Transform* Parent() const;
    Vec3 AnchorPoint() const;

    SceneObject& _object;
    Vec3 _offset;  // from the anchor point, which for all but UI rectangles is the parent's origin
    Quat _rotation;
    Vec3 _scale = Vec3::All(1);
};
