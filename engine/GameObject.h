/*
 * Defines the scene-tree node and its look-ups by component type. Look-ups test components with
 * dynamic_cast in the order they were added, so a base class matches its derived components, and
 * they walk up through parent_ or down through children_. The pointers they return are borrowed,
 * since the unique_ptr lists keep ownership. AddComponent builds the component and passes it to
 * Attach, which links it to the object and may run its hooks before returning.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Scene;
class Component;

// A node of a scene: owns its components (the transform first) and its children.
class GameObject : public Object {
public:
    // Runs no teardown itself; TearDownTree has to come first if OnDisable and OnDestroy are to be
    // called.
    ~GameObject() override;

    // Creates an object at the root of the active scene, or under a parent.
    static GameObject& Create(std::string name = "GameObject", GameObject* parent = nullptr);

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }

    // activeSelf is the object's own switch, while activeInHierarchy is the stored result of
    // combining it with its ancestors' switches. The first can be true while the second is false.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    // Adds a component; it wakes during the call when the object is active (unless a build is
    // in progress, in which case it wakes when the build ends).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        // The constructor of T runs before Attach sets the owner, so it must not use gameObject()
        // or transform(); Awake is the first hook that can.
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        // The earliest match wins. Asking for Component itself gives the transform, which sits at
        // index 0.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                found.push_back(t);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        // Activity is not checked, so components on inactive objects are found too.
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    // Depth first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole subtree, because its descendants are
        // inactive in the hierarchy as well.
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        // A deep match under the first child wins over a direct match on the second child.
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // These are the live lists, not copies: adding a component or child while iterating can
    // invalidate the iterators.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Component;

    // Private, so outside code goes through Create, which gives each object an owner.
    explicit GameObject(std::string name);
    static GameObject& CreateIn(Scene& scene, GameObject* parent, std::string name);

    // Appends to one shared vector through the recursion, giving this object's matches first and
    // then each child's subtree in order.
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                found.push_back(t);
        for (const auto& child : children_)
            child->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    // Recomputes active-in-hierarchy below this object and runs the enable or disable hooks.
    void RefreshActive(bool parentActive);
    void WakeTree();
    std::vector<GameObject*> TreeChildrenFirst();
    void DisableTree();
    void TearDownTree();
    void SetScene(Scene* scene);
    std::unique_ptr<Component> DetachComponent(Component& component);

    // Points at the first entry of components_, which owns it, and saves a search on each
    // transform() call.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    // Null for a root. It does not own the parent, since the parent already owns this object
    // through children_.
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // Declared after components_, so when an object is destroyed its children go before its own
    // components.
    std::vector<std::unique_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    // False only until CreateIn sets it from the parent; after that, RefreshActive keeps it up to
    // date.
    bool activeInHierarchy_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

// These bodies need the full GameObject, so they follow the class. They read gameObject_ without a
// null check and therefore work only once the component is attached.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren() const {
    // Uses the default of skipping inactive objects, so the result is null when this component's
    // own object is inactive.
    return gameObject_->GetComponentInChildren<T>();
}

}  // namespace engine
