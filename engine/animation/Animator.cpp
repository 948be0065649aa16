#include "engine/animation/Animator.h"

#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"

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

}  // namespace

void Animator::AddParameter(const std::string& name, AnimatorParameterType type) {
    parameters_[name] = Parameter{type};
}

bool Animator::HasParameter(const std::string& name) const {
    return parameters_.count(name) > 0;
}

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

void Animator::SetTrigger(const std::string& name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger))
        p->boolValue = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger))
        p->boolValue = false;
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed)) {
        Log::Warning("Animator on \"" + gameObject().name() +
                     "\": ignoring a speed that is not finite");
        return;
    }
    speed_ = speed;
}

}  // namespace engine
