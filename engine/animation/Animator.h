#pragma once

#include <map>
#include <string>

#include "engine/Component.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// The engine's animator: named parameters of a declared type, a playback speed and the enabled
// flag. Headless: it holds what the game sets. Unknown names and type mismatches warn and change
// nothing; getters then return the type's default.
class Animator : public Component {
public:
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

private:
    struct Parameter {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;  // bools and triggers
    };

    const Parameter* Find(const std::string& name, AnimatorParameterType type) const;
    Parameter* Find(const std::string& name, AnimatorParameterType type);

    std::map<std::string, Parameter> parameters_;
    float speed_ = 1;
};

}  // namespace engine
