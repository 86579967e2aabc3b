#include "base/Geometry.h"

#include <numbers>

namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

float Dot(Quat a, Quat b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

/// Rounding noise just below zero reads as 0 rather than 360.
float WrappedDegrees(float radians) {
    const float degrees = radians / RadiansPerDegree;
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat Quat::AboutAxis(Vec3 unitAxis, float degrees) {
    const float half = degrees * RadiansPerDegree / 2;
    const Vec3 axis = unitAxis * std::sin(half);
    return {axis.X, axis.Y, axis.Z, std::cos(half)};
}

Quat Quat::FromEuler(Vec3 degrees) {
    return AboutAxis({0, 1, 0}, degrees.Y) * AboutAxis({1, 0, 0}, degrees.X) * AboutAxis({0, 0, 1}, degrees.Z);
}

Quat Quat::Slerp(Quat from, Quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float dot = Dot(from, to);
    const float angle = std::acos(std::min(std::abs(dot), 1.0f));
    const bool isNear = angle < 1e-3f;
    const float a = isNear ? 1 - t : std::sin((1 - t) * angle);
    const float b = std::copysign(isNear ? t : std::sin(t * angle), dot);
    const Quat sum{from.X * a + to.X * b, from.Y * a + to.Y * b, from.Z * a + to.Z * b, from.W * a + to.W * b};
    const float length = std::sqrt(Dot(sum, sum));
    return {sum.X / length, sum.Y / length, sum.Z / length, sum.W / length};
}

Vec3 Quat::Euler() const {
    const Affine axes = Affine::From({}, *this, Vec3::All(1));
    const float x = WrappedDegrees(std::asin(std::clamp(-axes.AxisZ.Y, -1.0f, 1.0f)));
    if (std::abs(axes.AxisZ.Y) > 0.99999f) {  // y and z turn about the same line
        return {x, WrappedDegrees(std::atan2(-axes.AxisX.Z, axes.AxisX.X)), 0};
    }
    return {x, WrappedDegrees(std::atan2(axes.AxisZ.X, axes.AxisZ.Z)),
            WrappedDegrees(std::atan2(axes.AxisX.Y, axes.AxisY.Y))};
}

float Quat::AngleTo(Quat other) const {
    return 2 * std::acos(std::min(std::abs(Dot(*this, other)), 1.0f)) / RadiansPerDegree;
}

Quat operator*(Quat outer, Quat inner) {
    const Vec3 a{outer.X, outer.Y, outer.Z};
    const Vec3 b{inner.X, inner.Y, inner.Z};
    const Vec3 axis = b * outer.W + a * inner.W + Cross(a, b);
    return {axis.X, axis.Y, axis.Z, outer.W * inner.W - a.X * b.X - a.Y * b.Y - a.Z * b.Z};
}

Vec3 operator*(Quat rotation, Vec3 point) {
    const Vec3 axis{rotation.X, rotation.Y, rotation.Z};
    const Vec3 twice = Cross(axis, point) * 2;
    return point + twice * rotation.W + Cross(axis, twice);
}

Affine Affine::From(Vec3 position, Quat rotation, Vec3 scale) {
    const Affine upright{{scale.X, 0, 0}, {0, scale.Y, 0}, {0, 0, scale.Z}, position};
    if (rotation == Quat()) return upright;
    return {rotation * upright.AxisX, rotation * upright.AxisY, rotation * upright.AxisZ, position};
}
