/*
 * World values are worked out at each call by climbing the parents; nothing is cached here, so
 * moving a parent carries its children along. The world setters convert into the parent's space
 * and store a local value. Position is kept as an offset from the anchor point, added on reading
 * and taken off on writing.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace {

// Divides axis by axis, and an axis whose scale is almost zero takes `whereFlat` instead: (6, 4,
// 5) by (2, 0, 1) gives (3, whereFlat.Y, 5).
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 whereFlat) {
    const auto divide = [](float a, float b, float fallback) { return std::abs(b) < 1e-12f ? fallback : a / b; };
    return {divide(value.X, scale.X, whereFlat.X), divide(value.Y, scale.Y, whereFlat.Y),
            divide(value.Z, scale.Z, whereFlat.Z)};
}

}  // namespace

Vec3 Transform::LocalPosition() const {
    return AnchorPoint() + _offset;
}

void Transform::SetLocalPosition(Vec3 position) {
    _offset = position - AnchorPoint();
}

Vec3 Transform::Position() const {
    return Parent() ? Parent()->ToWorld(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position);
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(Quat rotation) {
    _rotation = Parent() ? Parent()->Rotation().Inverse() * rotation : rotation;
}

Vec3 Transform::Scale() const {
    return Parent() ? Parent()->Scale() * _scale : _scale;
}

void Transform::SetScale(Vec3 scale) {
    // Where the parent is flat, no local scale could give the wanted one, so that axis keeps what
    // it has.
    _scale = Parent() ? Unscale(scale, Parent()->Scale(), _scale) : scale;
}

Affine Transform::LocalToWorld() const {
    return Parent() ? Parent()->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Parent() ? Parent()->ToLocal(worldPoint) : worldPoint;
    return Unscale(_rotation.Inverse() * (inParent - LocalPosition()), _scale, {});
}

const Transform* Transform::Parent() const {
    return _object.Parent() ? &_object.Parent()->Pose() : nullptr;
}

Vec3 Transform::AnchorPoint() const {
    return _object.FindBox() ? Vec3::From(_object.FindBox()->AnchorPoint()) : Vec3();
}
