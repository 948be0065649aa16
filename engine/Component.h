#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// Something attached to a game object. The enabled flag and the wake, enable, disable and destroy
// hooks live here; per-frame hooks live on Behaviour.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool IsAwake() const { return awake_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    // Engine-side hooks of a component kind (registries such as the behaviour list or the
    // collision world); run before the matching user hook.
    virtual void OnEnableInternal() {}
    virtual void OnDisableInternal() {}

private:
    friend class GameObject;
    friend class Engine;

    void Wake();
    void Enable();
    void Disable();
    void TearDown();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not.
};

}  // namespace engine

// The component look-ups above are defined with the game object.
#include "engine/GameObject.h"
