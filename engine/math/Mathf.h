#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

namespace engine::Mathf {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (a denormal), the floor of Approximately's tolerance.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

template <typename T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Where value lies between a and b, as a fraction in [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// Steps current toward target by at most maxDelta, never past it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

// Wraps t into [0, length], for any sign of t.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Moves t back and forth between 0 and length.
inline float PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::abs(wrapped - length);
}

// The shortest signed difference from current to target, in degrees within (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

// Equal within a relative tolerance of 1e-6 (and a few denormals near zero).
inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

// Rounds to the nearest integer value; exact halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
template <std::floating_point T>
T RoundHalfToEven(T value) {
    const T below = std::floor(value);
    const T fraction = value - below;
    if (fraction < T(0.5)) {
        return below;
    }
    if (fraction > T(0.5)) {
        return below + T(1);
    }
    return std::fmod(below, T(2)) == T(0) ? below : below + T(1);
}

inline int RoundToInt(float value) {
    return static_cast<int>(RoundHalfToEven(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

// Remainder of a / b carrying the sign of the dividend a (-5.5 mod 2 = -1.5).
template <std::floating_point T>
T Fmod(T a, T b) {
    return std::fmod(a, b);
}

// The angle of the point (x, y) from the +x axis, in degrees within [-180, 180].
inline float Atan2Deg(float y, float x) {
    return std::atan2(y, x) * Rad2Deg;
}

}  // namespace engine::Mathf
