// Interpolation, rounding and conversions that are defined for every input.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return std::lerp(from, to, t);
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// For points and colours.
template <class Value>
    requires std::is_class_v<Value>
constexpr Value Lerp(Value from, Value to, float t) {
    return from * (1 - Clamp01(t)) + to * Clamp01(t);
}

/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return target > current ? current + maxDelta : current - maxDelta;
}

/// Equal but for a millionth of their size.
inline bool Approximately(float a, float b) {
    return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

template <std::floating_point Real>
Real RoundHalfToEven(Real value) {
    return std::nearbyint(value);
}

inline double RoundHalfToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::isfinite(value * scale) ? RoundHalfToEven(value * scale) / scale : value;
}

/// Drops the fraction. A value out of range gives the nearest limit, and NaN gives 0.
template <std::integral Integer = int>
constexpr Integer TruncateToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return value == value ? static_cast<Integer>(value) : Integer{0};
}

/// A half goes to the even neighbour.
template <std::integral Integer = int>
Integer RoundToInt(double value) {
    return TruncateToInt<Integer>(RoundHalfToEven(value));
}

template <std::integral Integer = int>
Integer FloorToInt(double value) {
    return TruncateToInt<Integer>(std::floor(value));
}

template <std::integral Integer = int>
Integer CeilToInt(double value) {
    return TruncateToInt<Integer>(std::ceil(value));
}

/// A sum out of range gives the nearest limit.
template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer a, std::type_identity_t<Integer> b) {
    using Limits = std::numeric_limits<Integer>;
    return b > 0 ? std::min<Integer>(a, Limits::max() - b) + b : std::max<Integer>(a, Limits::min() - b) + b;
}
