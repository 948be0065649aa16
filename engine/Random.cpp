/*
 * Draws numbers and points from a Mersenne Twister kept as a module of the current engine. The
 * float and point helpers all build on value, so InitState restarts their sequence too.
 */
#include "engine/Random.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/Engine.h"

namespace engine {
namespace {

struct RandomState : EngineModule {
    explicit RandomState(Engine& /*engine*/) {}
    std::mt19937 generator{std::random_device{}()};
};

std::mt19937& Generator() {
    return Engine::Current().Module<RandomState>().generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
    if (max < min)
        std::swap(min, max);
    float t = value();
    return min + (max - min) * t;
}

float Random::value() {
    // 24 random bits over [0, 2^24], so both 0 and 1 can come out.
    std::uint32_t bits = Generator()() >> 8;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * 2.0f * std::numbers::pi_v<float>;
    // The square root keeps density even over the area: a draw of 0.25 gives radius 0.5, whose
    // disc is a quarter of the circle.
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::insideUnitSphere() {
    while (true) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Rejects points in the cube's corners; about 52% of draws are kept.
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

}  // namespace engine
