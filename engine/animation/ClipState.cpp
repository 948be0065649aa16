/*
 * Reads and changes a clip or mixer state that the animation player owns, through a weak handle.
 * Methods first resolve the handle with Live, so a state that has gone gives a default on reads
 * and drops writes. Both time setters share one jump helper, which moves the play position and the
 * event cursor together. Stopping is handed to the state's layer by name.
 */
#include "engine/animation/ClipState.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/animation/AnimationLayer.h"
#include "engine/animation/ClipStateData.h"

namespace engine {
namespace {

bool Finite(float value, const detail::ClipStateData& state, const char* what) {
    if (std::isfinite(value))
        return true;
    Log::Warning("Animation \"" + state.name + "\": ignoring a " + what + " that is not finite");
    return false;
}

// Looping plays keep their whole loops and others are capped at the end: 2.25 stays 2.25 when
// looping and becomes 1 otherwise. The cursor must move with the position, since it marks which
// events have fired; order -1 places it before the events at exactly that time.
void JumpTo(detail::ClipStateData& state, double position) {
    position = std::max(0.0, position);
    state.position = state.Loops() ? position : std::min(position, 1.0);
    state.cursor = {state.position, -1};
}

}  // namespace

// Null when the data is gone or its layer pointer has been cleared. The lock ends on return, so
// the raw pointer relies on the player's own reference and must not be stored.
detail::ClipStateData* ClipState::Live() const {
    auto data = data_.lock();
    return data && data->layer ? data.get() : nullptr;
}

std::string ClipState::name() const {
    auto* state = Live();
    return state ? state->name : std::string();
}

float ClipState::time() const {
    auto* state = Live();
    return state ? static_cast<float>(state->position * state->Length()) : 0.0f;
}

void ClipState::SetTime(float seconds) {
    // Seconds are divided by the current length, which for a mixer follows its parameter. Children
    // of 1 s and 3 s at parameter 0.5 give 2 s, so 1 second becomes position 0.5.
    if (auto* state = Live(); state && Finite(seconds, *state, "time"))
        JumpTo(*state, seconds / state->Length());
}

float ClipState::normalizedTime() const {
    auto* state = Live();
    return state ? static_cast<float>(state->position) : 0.0f;
}

void ClipState::SetNormalizedTime(float normalizedTime) {
    if (auto* state = Live(); state && Finite(normalizedTime, *state, "time"))
        JumpTo(*state, normalizedTime);
}

float ClipState::length() const {
    auto* state = Live();
    return state ? state->Length() : 0.0f;
}

bool ClipState::isLooping() const {
    auto* state = Live();
    return state && state->Loops();
}

float ClipState::speed() const {
    auto* state = Live();
    return state ? state->speed : 0.0f;
}

void ClipState::SetSpeed(float speed) {
    if (auto* state = Live(); state && Finite(speed, *state, "speed"))
        state->speed = speed;
}

float ClipState::weight() const {
    auto* state = Live();
    return state ? state->weight : 0.0f;
}

void ClipState::SetWeight(float weight) {
    auto* state = Live();
    if (!state || !Finite(weight, *state, "weight"))
        return;
    state->weight = std::clamp(weight, 0.0f, 1.0f);
    // Target and fade speed are reset too, or a fade under way would keep pulling the weight from
    // the value just set.
    state->targetWeight = state->weight;
    state->fadeSpeed = 0;
}

bool ClipState::isPlaying() const {
    auto* state = Live();
    return state && state->playing;
}

bool ClipState::isMixer() const {
    auto* state = Live();
    return state && state->IsMixer();
}

float ClipState::parameter() const {
    auto* state = Live();
    return state ? state->parameter : 0.0f;
}

void ClipState::SetParameter(float parameter) {
    auto* state = Live();
    if (!state || !Finite(parameter, *state, "mixer parameter"))
        return;
    if (!state->IsMixer()) {
        Log::Warning("Animation \"" + state->name + "\" is not a mixer: no parameter to set");
        return;
    }
    state->parameter = std::clamp(parameter, 0.0f, 1.0f);
}

float ClipState::childWeight(int index) const {
    auto* state = Live();
    if (!state || !state->IsMixer() || index < 0 || index > 1)
        return 0.0f;
    // The two shares add up to the state's weight: parameter 0.25 and weight 0.8 give child 0 0.6
    // and child 1 0.2.
    float share = index == 0 ? 1 - state->parameter : state->parameter;
    return share * state->weight;
}

void ClipState::AddEvent(Object& owner, float normalizedTime, std::function<void()> callback) {
    auto* state = Live();
    if (!state || !Finite(normalizedTime, *state, "event time"))
        return;
    if (!callback) {
        Log::Warning("Animation \"" + state->name + "\": ignoring an event without a callback");
        return;
    }
    state->events.push_back({std::clamp(normalizedTime, 0.0f, 1.0f),
                             state->nextOrder++,
                             std::move(callback),
                             Ref<Object>(owner),
                             {}});
}

int ClipState::eventCount() const {
    auto* state = Live();
    if (!state)
        return 0;
    // Authored events sit in the same list with a function name and no callback, so testing the
    // callback leaves them out.
    return static_cast<int>(
        std::count_if(state->events.begin(), state->events.end(),
                      [](const auto& event) -> bool { return event.callback != nullptr; }));
}

void ClipState::ClearEvents() {
    if (auto* state = Live())
        std::erase_if(state->events,
                      [](const auto& event) -> bool { return event.callback != nullptr; });
}

void ClipState::Stop() {
    if (auto* state = Live())
        state->layer->Stop(state->name);
}

}  // namespace engine
