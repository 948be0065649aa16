/*
 * Runs a state machine whose states play clips by writing curve values straight into transforms.
 * Parameters are declared first, then states, then transitions, because each step checks names
 * against the earlier ones. Update starts the first state if none is current, fires at most one
 * ready transition, advances the time and writes the pose. Enter resolves the curve targets of a
 * state into bound_, which WriteCurves then reads in step with the curves of the clip. The state
 * time is kept unwrapped, so exit times can count whole loops.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {
namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "unknown";
}

// Bools and triggers share boolValue and the If and IfNot modes; floats and ints use the
// comparison modes.
bool IsFlag(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

bool IsFlagMode(AnimatorConditionMode mode) {
    return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
}

// Equality is exact, without a tolerance. The flag modes have no meaning for numbers and give
// false.
bool Compare(AnimatorConditionMode mode, float value, float threshold) {
    switch (mode) {
        case AnimatorConditionMode::Greater:
            return value > threshold;
        case AnimatorConditionMode::Less:
            return value < threshold;
        case AnimatorConditionMode::Equals:
            return value == threshold;
        case AnimatorConditionMode::NotEqual:
            return value != threshold;
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            break;
    }
    return false;
}

// Where in the clip a state's time falls: looping clips wrap, others hold their last frame.
float ClipTime(const AnimationClip& clip, float time) {
    if (!clip.loop)
        return std::clamp(time, 0.0f, clip.length);
    float wrapped = std::fmod(time, clip.length);
    return wrapped < 0 ? wrapped + clip.length : wrapped;
}

// Reads the whole vector, changes one axis and writes it back, so separate curves for x, y and z
// of the same transform add up instead of erasing each other.
void WriteProperty(Transform& transform, TransformProperty property, float value) {
    // The properties come in groups of three axes: position x, y, z, then scale x, y, z.
    const int axis = static_cast<int>(property) % 3;
    if (property <= TransformProperty::LocalPositionZ) {
        Vector3 position = transform.localPosition();
        position[axis] = value;
        transform.SetLocalPosition(position);
    } else {
        Vector3 scale = transform.localScale();
        scale[axis] = value;
        transform.SetLocalScale(scale);
    }
}

}  // namespace

// Declaring a name again replaces the entry, which drops its value and may change its type.
void Animator::AddParameter(const std::string& name, AnimatorParameterType type) {
    parameters_[name] = Parameter{type};
}

bool Animator::HasParameter(const std::string& name) const {
    return parameters_.count(name) > 0;
}

// The one lookup behind the typed getters and setters: a missing name or another type warns and
// gives null, which getters turn into 0 or false and setters into no change.
const Animator::Parameter* Animator::Find(const std::string& name,
                                          AnimatorParameterType type) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        Log::Warning("Animator parameter \"" + name + "\" does not exist on \"" +
                     gameObject().name() + "\"");
        return nullptr;
    }
    if (it->second.type != type) {
        Log::Warning("Animator parameter \"" + name + "\" on \"" + gameObject().name() +
                     "\" is a " + TypeName(it->second.type) + ", not a " + TypeName(type));
        return nullptr;
    }
    return &it->second;
}

// Reuses the const lookup with its warnings. Casting const away is sound because this overload
// runs only on a non-const animator.
Animator::Parameter* Animator::Find(const std::string& name, AnimatorParameterType type) {
    return const_cast<Parameter*>(std::as_const(*this).Find(name, type));
}

float Animator::GetFloat(const std::string& name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Float);
    return p ? p->floatValue : 0.0f;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Float))
        p->floatValue = value;
}

int Animator::GetInt(const std::string& name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Int);
    return p ? p->intValue : 0;
}

void Animator::SetInt(const std::string& name, int value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Int))
        p->intValue = value;
}

bool Animator::GetBool(const std::string& name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Bool);
    return p && p->boolValue;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Bool))
        p->boolValue = value;
}

bool Animator::GetTrigger(const std::string& name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Trigger);
    return p && p->boolValue;
}

// The trigger stays set across frames until a transition with a condition on it fires or
// ResetTrigger clears it.
void Animator::SetTrigger(const std::string& name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger))
        p->boolValue = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger))
        p->boolValue = false;
}

// A NaN or infinite speed would spoil time_ for good, since each update adds to the previous
// value. Zero holds the pose and a negative speed plays backwards.
void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed)) {
        Log::Warning("Animator on \"" + gameObject().name() +
                     "\": ignoring a speed that is not finite");
        return;
    }
    speed_ = speed;
}

// The first state accepted becomes the starting one. Names must be unique because StateIndex
// returns the first match, and the positive length lets normalizedTime and ClipTime divide by it.
// A state without a clip is allowed.
void Animator::AddState(AnimatorState state) {
    const bool clipFits =
        !state.clip || (state.clip->length > 0 && std::isfinite(state.clip->length));
    auto speed = parameters_.find(state.speedParameter);
    const bool speedFits =
        state.speedParameter.empty() ||
        (speed != parameters_.end() && speed->second.type == AnimatorParameterType::Float);
    if (state.name.empty() || StateIndex(state.name) >= 0 || !clipFits || !speedFits) {
        Log::Warning("Animator state \"" + state.name + "\" refused on \"" + gameObject().name() +
                     "\": it needs a new name, a clip of positive length, and a speed parameter "
                     "that is a declared float");
        return;
    }
    states_.push_back(std::move(state));
}

// The order of adding is the priority: Update takes the first ready transition. An empty from
// means any state.
void Animator::AddTransition(AnimatorTransition transition) {
    const bool statesKnown = (transition.from.empty() || StateIndex(transition.from) >= 0) &&
                             StateIndex(transition.to) >= 0;
    const bool conditionsFit =
        std::all_of(transition.conditions.begin(), transition.conditions.end(),
                    [this](const AnimatorCondition& c) { return Fits(c); });
    // With neither conditions nor an exit time, the test in Ready would pass at once, as all_of is
    // true for an empty list.
    if (!statesKnown || !conditionsFit || (transition.conditions.empty() && !transition.exitTime)) {
        Log::Warning("Animator transition \"" + transition.from + "\" to \"" + transition.to +
                     "\" refused on \"" + gameObject().name() +
                     "\": it needs known states, conditions that fit their parameters, and a "
                     "condition or an exit time");
        return;
    }
    transitions_.push_back(std::move(transition));
}

const std::string& Animator::currentState() const {
    // Gives the returned reference something lasting to point to while no state is current.
    static const std::string none;
    return current_ < 0 ? none : states_[current_].name;
}

// Not wrapped for looping clips: 5 seconds into a clip of length 2 gives 2.5, so an exit time of 2
// waits for two full loops.
float Animator::normalizedTime() const {
    if (current_ < 0 || !states_[current_].clip)
        return 0.0f;
    return time_ / states_[current_].clip->length;
}

// Bypasses transitions and restarts the state even if it is already current. The pose is written
// at once instead of waiting for the next Update.
void Animator::Play(const std::string& state, float normalizedTime) {
    const int index = StateIndex(state);
    if (index < 0) {
        Log::Warning("Animator state \"" + state + "\" does not exist on \"" + gameObject().name() +
                     "\"");
        return;
    }
    Enter(index, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
    WriteCurves();
}

void Animator::Update(float dt) {
    if (states_.empty())
        return;
    if (current_ < 0)
        Enter(0, 0);
    // Transitions are judged on the time reached by the previous update. Stopping at the first one
    // limits a frame to a single state change, and the state entered still advances by dt below.
    for (const AnimatorTransition& transition : transitions_) {
        if (Ready(transition)) {
            Fire(transition);
            break;
        }
    }
    // Taken only after the transitions, because Fire may have changed current_.
    const AnimatorState& state = states_[current_];
    // Without a clip the time stays 0, so an exit time above 0 is not reached and leaving depends
    // on transitions without one.
    if (!state.clip)
        return;
    time_ += dt * Speed(state);
    // Holds the time at the ends of the clip. With length 2, 1.95 plus 0.1 becomes 2, so
    // normalizedTime is 1 and an exit time of 1 is met on the next update.
    if (!state.clip->loop)
        time_ = std::clamp(time_, 0.0f, state.clip->length);
    WriteCurves();
}

int Animator::StateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Both sides must agree: If on a bool and Greater on a float fit, while Greater on a bool does
// not.
bool Animator::Fits(const AnimatorCondition& condition) const {
    auto it = parameters_.find(condition.parameter);
    return it != parameters_.end() && IsFlag(it->second.type) == IsFlagMode(condition.mode);
}

// Checks the type again because a parameter may have been redeclared since Fits accepted the
// condition; a mode that no longer suits it simply fails. IfNot on a trigger holds while the
// trigger is unset.
bool Animator::Holds(const AnimatorCondition& condition) const {
    auto it = parameters_.find(condition.parameter);
    if (it == parameters_.end())
        return false;
    const Parameter& p = it->second;
    switch (p.type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            return IsFlagMode(condition.mode) &&
                   p.boolValue == (condition.mode == AnimatorConditionMode::If);
        case AnimatorParameterType::Float:
            return Compare(condition.mode, p.floatValue, condition.threshold);
        case AnimatorParameterType::Int:
            return Compare(condition.mode, static_cast<float>(p.intValue), condition.threshold);
    }
    return false;
}

// Needs a current state, which Update ensures. A transition from any state skips its own target,
// otherwise it would restart that state on every update while its conditions hold. A named from
// equal to to is allowed and restarts the state.
bool Animator::Ready(const AnimatorTransition& transition) const {
    const std::string& current = states_[current_].name;
    const bool fromHere =
        transition.from.empty() ? transition.to != current : transition.from == current;
    if (!fromHere || (transition.exitTime && normalizedTime() < *transition.exitTime))
        return false;
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& c) { return Holds(c); });
}

// Uses up the triggers named in this transition's conditions, so one SetTrigger does not fire it
// again. Bools keep their value, and triggers named only by other transitions stay set.
void Animator::Fire(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        auto it = parameters_.find(condition.parameter);
        if (it != parameters_.end() && it->second.type == AnimatorParameterType::Trigger)
            it->second.boolValue = false;
    }
    Enter(StateIndex(transition.to), 0);
}

void Animator::Enter(int state, float normalizedTime) {
    current_ = state;
    const AnimatorState& entered = states_[state];
    // Turns the fraction into seconds: 0.5 of a clip of length 2 starts at 1.
    time_ = entered.clip ? normalizedTime * entered.clip->length : 0.0f;
    bound_.clear();
    if (!entered.clip)
        return;
    for (const TransformCurve& curve : entered.clip->curves) {
        // Paths are resolved once per entry, not per frame, so an object added under that path
        // later is picked up only when a state is entered again.
        Transform* target = curve.path.empty() ? &transform() : transform().Find(curve.path);
        if (!target)
            Log::Warning("Animator on \"" + gameObject().name() + "\": clip \"" +
                         entered.clip->name + "\" animates \"" + curve.path +
                         "\", which is not below it");
        // A missing target is stored too, because WriteCurves pairs bound_[i] with curves[i];
        // leaving it out would shift the later curves onto the wrong transforms.
        bound_.emplace_back(target);
    }
}

// The factors multiply: animator speed 2, state speed 0.5 and a parameter at 3 give 3. The
// parameter is read on each update, so changing it takes effect while the state plays.
float Animator::Speed(const AnimatorState& state) const {
    float speed = speed_ * state.speed;
    if (!state.speedParameter.empty())
        speed *= GetFloat(state.speedParameter);
    return speed;
}

void Animator::WriteCurves() {
    const AnimatorState& state = states_[current_];
    if (!state.clip)
        return;
    // Only the sampling time is wrapped or clamped; time_ itself stays as it is for
    // normalizedTime.
    const float at = ClipTime(*state.clip, time_);
    for (std::size_t i = 0; i < bound_.size(); ++i) {
        // Gives null for a target that was not found on entry or has been destroyed since; the
        // other curves are still written.
        if (Transform* target = bound_[i].Get()) {
            const TransformCurve& curve = state.clip->curves[i];
            WriteProperty(*target, curve.property, curve.curve.Evaluate(at));
        }
    }
}

// Registers for updates without touching the state or its time, so an animator that is enabled
// again goes on from where it stopped.
void Animator::OnEnableInternal() {
    Engine::Current().Module<AnimationSystem>().Add(*this);
}

void Animator::OnDisableInternal() {
    // The system may already be gone, in which case there is no list left to leave. Otherwise the
    // animator must be removed, since the system keeps a plain pointer to it.
    if (auto* system = Engine::Current().FindModule<AnimationSystem>())
        system->Remove(*this);
}

}  // namespace engine
