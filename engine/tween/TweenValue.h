#pragma once

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Quaternions.h"

namespace engine {

// How a tween moves a value of type T: interpolation at a progress (which may leave [0, 1] for
// overshooting eases), the end of a relative tween, and the distance for speed-based timing.
// Progress 0 gives the start and 1 the end exactly.
template <class T>
struct TweenValue;

template <class T>
concept Tweenable = requires(const T& a, float t) {
    {TweenValue<T>::Lerp(a, a, t)};
    {TweenValue<T>::Add(a, a)};
    {TweenValue<T>::Distance(a, a)};
};

// Shared by the types that interpolate linearly, component by component.
template <class T>
struct LinearTweenValue {
    static T Lerp(const T& from, const T& to, float t) {
        if (t == 1.0f)
            return to;
        return from + (to - from) * t;
    }
    static T Add(const T& a, const T& b) { return a + b; }
};

template <>
struct TweenValue<float> : LinearTweenValue<float> {
    static float Distance(float a, float b) { return std::abs(b - a); }
};

// Integers round to the nearest value.
template <>
struct TweenValue<int> {
    static int Lerp(int from, int to, float t) {
        return static_cast<int>(
            std::lround(static_cast<double>(from) + static_cast<double>(to - from) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static float Distance(int a, int b) { return static_cast<float>(std::abs(b - a)); }
};

template <>
struct TweenValue<Vector2> : LinearTweenValue<Vector2> {
    static float Distance(const Vector2& a, const Vector2& b) { return glm::length(b - a); }
};

template <>
struct TweenValue<Vector3> : LinearTweenValue<Vector3> {
    static float Distance(const Vector3& a, const Vector3& b) { return glm::length(b - a); }
};

// Rotations turn along the shorter arc; a relative end is applied after the start (local
// space); the distance is the angle in degrees.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
        if (t == 1.0f)
            return to;
        return glm::normalize(glm::slerp(from, to, t));
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    static float Distance(const Quaternion& a, const Quaternion& b) { return Quat::Angle(a, b); }
};

template <>
struct TweenValue<Color> {
    static Color Lerp(const Color& from, const Color& to, float t) {
        if (t == 1.0f)
            return to;
        auto channel = [t](float a, float b) { return a + (b - a) * t; };
        return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
                channel(from.a, to.a)};
    }
    static Color Add(const Color& a, const Color& b) {
        return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    }
    static float Distance(const Color& a, const Color& b) {
        return glm::length(Vector4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a));
    }
};

}  // namespace engine
