/*
 * Carries a value from its start to its end, writing each step through the setter. Start has to
 * run before the other methods mean anything, because only there is the start value read.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenValue.h"

namespace engine::detail {

// Tweens a value reached through a getter and a setter toward an end value.
template <Tweenable T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void Start(bool relative) override {
        start_ = getter_();
        // Turns the offset in end_ into an absolute end in place; a second relative Start would
        // add again.
        if (relative)
            end_ = TweenValue<T>::Add(start_, end_);
    }
    void Apply(float t) override { setter_(TweenValue<T>::Lerp(start_, end_, t)); }
    float Distance() const override { return TweenValue<T>::Distance(start_, end_); }
    bool SwapEnds() override {
        std::swap(start_, end_);
        return true;
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};

}  // namespace engine::detail
