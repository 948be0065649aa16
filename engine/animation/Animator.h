#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/AnimatorState.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

class Transform;

// The engine's animator: named parameters of a declared type, a playback speed, the enabled flag,
// and states with transitions on those parameters. The current state's clip writes its transform
// curves every frame in the animation phase (after the playback components), at the scaled frame
// time times the speeds. Transitions are instant (no blending), at most one per frame, checked
// before time moves on. Unknown names and type mismatches warn and change nothing; getters then
// return the type's default.
class Animator : public Component {
public:
    // Adds a state; the first one is where the animator starts. A state whose name is taken, or
    // whose clip has no positive length, is refused with a warning.
    void AddState(AnimatorState state);
    // Refused with a warning when a state or a parameter it names does not exist yet, when a
    // condition does not fit its parameter's type, or when it has neither condition nor exit
    // time.
    void AddTransition(AnimatorTransition transition);
    // The current state; "" before the first update and without states.
    const std::string& currentState() const;
    // Seconds in the current state (counting loops), and that over the clip's length.
    float stateTime() const { return time_; }
    float normalizedTime() const;
    // Enters a state at a normalised time and writes its curves at once.
    void Play(const std::string& state, float normalizedTime = 0);

    // One frame of dt seconds: a transition if one holds, then the state's time moves on and its
    // curves are written. The animation system calls it while the animator is active and enabled.
    void Update(float dt);

    // Declares a parameter (re-declaring changes its type and resets its value).
    void AddParameter(const std::string& name, AnimatorParameterType type);
    bool HasParameter(const std::string& name) const;

    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    int GetInt(const std::string& name) const;
    void SetInt(const std::string& name, int value);
    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    // A trigger stays set until it is reset.
    bool GetTrigger(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    float speed() const { return speed_; }
    // Non-finite speeds are refused with a warning.
    void SetSpeed(float speed);

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    struct Parameter {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;  // bools and triggers
    };

    const Parameter* Find(const std::string& name, AnimatorParameterType type) const;
    Parameter* Find(const std::string& name, AnimatorParameterType type);
    int StateIndex(const std::string& name) const;
    bool Fits(const AnimatorCondition& condition) const;
    bool Holds(const AnimatorCondition& condition) const;
    bool Ready(const AnimatorTransition& transition) const;
    void Fire(const AnimatorTransition& transition);
    void Enter(int state, float normalizedTime);
    float Speed(const AnimatorState& state) const;
    void WriteCurves();

    std::map<std::string, Parameter> parameters_;
    float speed_ = 1;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int current_ = -1;
    float time_ = 0;
    // The transform each curve of the current clip drives; null where its path finds none.
    std::vector<Ref<Transform>> bound_;
};

}  // namespace engine
