#pragma once

#include <vector>

#include "engine/tween/OffsetDriver.h"

namespace engine::detail {

// Shakes a value around its start through `swings` random offsets of up to `strength` per axis.
// Each offset points roughly opposite the previous one, turned by a random angle of up to
// `randomness` degrees (0 shakes along a single line); with fadeOut the offsets shrink toward the
// end. The offsets are drawn from engine::Random at start, so a seeded Random repeats a shake.
class ShakeDriver final : public OffsetDriver {
public:
    ShakeDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                const Vector3& strength, int swings, float randomness, bool fadeOut);

protected:
    void Prepare() override;
    Vector3 Offset(float t) const override;

private:
    Vector3 strength_;
    int swings_;
    float randomness_;
    bool fadeOut_;
    // The start (zero), one offset per swing, and the return to zero.
    std::vector<Vector3> keys_;
};

}  // namespace engine::detail
