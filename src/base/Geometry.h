// Points, rotations and rectangles. x runs right, y up, z away from the viewer; angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>

#include <boost/describe.hpp>

// Small value types for flat and spatial maths, passed by value and combined component by
// component. A `Quat` turns a `Vec3`, while `Affine` packs position, rotation and scale into three
// axes and an origin, so that mapping a point takes only products and sums. `Rect` hands its
// corners out as `Vec2` and builds its overlap test on `Intersection`, `Between` and `IsEmpty`,
// which share one rule: a size of zero or less means empty.
struct Vec2 {
    float X = 0;
    float Y = 0;

    float Length() const { return std::hypot(X, Y); }
    bool operator==(const Vec2&) const = default;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.X, -a.Y}; }
    // Component by component, not a dot product: (2, 3) * (4, 5) gives (8, 15).
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.X * b.X, a.Y * b.Y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.X * factor, a.Y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.X / divisor, a.Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};
// Lists the members for reflection by name, so a new field has to be added here as well.
BOOST_DESCRIBE_STRUCT(Vec2, (), (X, Y))

struct Vec3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    static constexpr Vec3 All(float value) { return {value, value, value}; }
    static constexpr Vec3 From(Vec2 point, float z = 0) { return {point.X, point.Y, z}; }

    constexpr Vec2 Xy() const { return {X, Y}; }
    constexpr Vec3 WithX(float x) const { return {x, Y, Z}; }
    constexpr Vec3 WithY(float y) const { return {X, y, Z}; }
    constexpr Vec3 WithZ(float z) const { return {X, Y, z}; }
    float Length() const { return std::hypot(X, Y, Z); }
    bool operator==(const Vec3&) const = default;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.X, -a.Y, -a.Z}; }
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    friend constexpr Vec3 operator*(Vec3 a, float factor) { return a * All(factor); }
    friend constexpr Vec3 operator/(Vec3 a, float divisor) { return {a.X / divisor, a.Y / divisor, a.Z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
};
BOOST_DESCRIBE_STRUCT(Vec3, (), (X, Y, Z))

/// A rotation as a unit quaternion; by default none.
struct Quat {
    float X = 0;
    float Y = 0;
    float Z = 0;
    // W = 1 with the rest at 0 is the rotation that turns nothing; all zeros would not be a
    // rotation.
    float W = 1;

    static Quat AboutAxis(Vec3 unitAxis, float degrees);
    /// Turns about z, then x, then y.
    static Quat FromEuler(Vec3 degrees);
    /// The shortest way round; `t` is kept within 0 to 1.
    static Quat Slerp(Quat from, Quat to, float t);

    /// Each angle from 0 up to 360.
    Vec3 Euler() const;
    float AngleTo(Quat other) const;
    // Negating the vector part inverts a rotation only while the quaternion has unit length.
    constexpr Quat Inverse() const { return {-X, -Y, -Z, W}; }
    // Compares components, so a quaternion and its negation differ here although they turn a point
    // alike.
    bool operator==(const Quat&) const = default;

    friend Quat operator*(Quat outer, Quat inner);
    friend Vec3 operator*(Quat rotation, Vec3 point);
};

/// Scale, rotation and translation in one: where the three axes and the origin end up.
struct Affine {
    Vec3 AxisX{1, 0, 0};
    Vec3 AxisY{0, 1, 0};
    Vec3 AxisZ{0, 0, 1};
    Vec3 Origin;

    static Affine From(Vec3 position, Quat rotation, Vec3 scale);

    // Leaves `Origin` out, so moving the transform does not change a direction, while scale and
    // rotation do.
    constexpr Vec3 Direction(Vec3 v) const { return AxisX * v.X + AxisY * v.Y + AxisZ * v.Z; }
    constexpr Vec3 Point(Vec3 point) const { return Origin + Direction(point); }
    bool operator==(const Affine&) const = default;

    // Applies `inner` first: the product maps a point as outer.Point(inner.Point(p)) would, up to
    // rounding. Axes go through `Direction` and only the origin through `Point`, or the outer
    // translation would be added to each axis. With an outer scale of 2 and origin (5, 0, 0), an
    // inner origin of (1, 0, 0) lands at (7, 0, 0).
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Direction(inner.AxisX), outer.Direction(inner.AxisY), outer.Direction(inner.AxisZ),
                outer.Point(inner.Origin)};
    }
};

/// (`X`, `Y`) is the corner with the smallest coordinates.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    // Corners in the wrong order are not swapped; they give a negative size, on which
    // `Intersection` relies.
    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.X, min.Y, max.X - min.X, max.Y - min.Y}; }

    constexpr Vec2 Min() const { return {X, Y}; }
    constexpr Vec2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vec2 Size() const { return {Width, Height}; }
    constexpr Vec2 Center() const { return Min() + Size() / 2; }
    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }

    // The low edges belong to the rectangle and the high ones do not, so a point on the border of
    // two neighbours lies in just one. With X = 0 and Width = 10, 0 is inside and 10 is outside.
    constexpr bool Contains(Vec2 point) const {
        return point.X >= X && point.X < X + Width && point.Y >= Y && point.Y < Y + Height;
    }
    // Rectangles that lie apart give a negative size: 0 to 10 against 20 to 30 yields X = 20 and
    // Width = -10. Test the result with `IsEmpty` before using its size.
    constexpr Rect Intersection(Rect other) const {
        return Between({std::max(X, other.X), std::max(Y, other.Y)},
                       {std::min(Max().X, other.Max().X), std::min(Max().Y, other.Max().Y)});
    }
    // Touching edges do not count, since their intersection has a width or height of 0.
    constexpr bool Overlaps(Rect other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};
BOOST_DESCRIBE_STRUCT(Rect, (), (X, Y, Width, Height))
