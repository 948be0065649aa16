/*
 * Builds the object tree and walks it to wake, enable, disable and tear down components. Creation
 * hands the new object to its parent or scene and returns a plain reference. Outside a build,
 * hooks run during the call that attaches a component or changes activity; inside one, the object
 * is noted with the engine, which calls WakeTree when the outermost build ends. Teardown runs the
 * hooks but leaves the object linked, and the engine unlinks it afterwards.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    // Added by hand, not through Attach, so the transform takes index 0 and no hooks run. CreateIn
    // relies on this when it uses front().
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (parent)
        return CreateIn(*parent->scene_, parent, std::move(name));
    Scene* scene = Engine::Current().scenes().GetActiveScene();
    if (!scene)
        throw std::logic_error("GameObject::Create with no active scene");
    return CreateIn(*scene, nullptr, std::move(name));
}

GameObject& GameObject::CreateIn(Scene& scene, GameObject* parent, std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& ref = *object;
    if (parent) {
        object->parent_ = parent;
        object->SetScene(&scene);
        parent->children_.push_back(std::move(object));
    } else {
        scene.AdoptRoot(std::move(object));
    }
    // A new object's own flag is true, so its state is simply the parent's; under an inactive
    // parent it starts inactive.
    ref.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    // Marked as already awake and live, so later Wake and Enable calls pass over the transform.
    ref.components_.front()->awake_ = true;
    ref.components_.front()->live_ = true;
    if (Engine::Current().Building())
        Engine::Current().NoteBuilt(ref);
    return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Stays valid if Awake adds more components, since growing the vector moves the owning
    // pointers and not the components.
    Component& ref = *component;
    ref.gameObject_ = this;
    components_.push_back(std::move(component));
    auto& engine = Engine::Current();
    if (engine.Building()) {
        engine.NoteBuilt(*this);
        return;
    }
    // A component added to an inactive object sleeps until RefreshActive first turns the object
    // on.
    if (!activeInHierarchy_)
        return;
    ref.Wake();
    ref.Enable();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this value, so no change here means none below. SetActive(true) under an
    // inactive parent stores the flag and stops here.
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    bool hooks = !Engine::Current().Building();
    if (now) {
        if (hooks) {
            // The size is read on each turn because a hook may add components.
            for (std::size_t i = 0; i < components_.size(); ++i) {
                components_[i]->Wake();
                components_[i]->Enable();
            }
        } else {
            Engine::Current().NoteBuilt(*this);
        }
        for (std::size_t i = 0; i < children_.size(); ++i)
            children_[i]->RefreshActive(true);
    } else {
        // Turning off mirrors turning on: children go before this object, and components run last
        // to first.
        for (std::size_t i = 0; i < children_.size(); ++i)
            children_[i]->RefreshActive(false);
        if (hooks)
            for (std::size_t i = components_.size(); i-- > 0;)
                components_[i]->Disable();
    }
}

void GameObject::WakeTree() {
    // Stopping at an inactive object is enough, as nothing below it is active in the hierarchy
    // either; RefreshActive wakes that part later.
    if (!activeInHierarchy_ || !IsAlive())
        return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->Wake();
        components_[i]->Enable();
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->WakeTree();
}

std::vector<GameObject*> GameObject::TreeChildrenFirst() {
    // A root with children A and B, where A has a child C, gives C, A, B, root. Hooks run against
    // this copy, so one that adds a child does not disturb the walk.
    std::vector<GameObject*> order;
    auto collect = [&order](auto& self, GameObject& o) -> void {
        for (const auto& child : o.children_)
            self(self, *child);
        order.push_back(&o);
    };
    collect(collect, *this);
    return order;
}

void GameObject::DisableTree() {
    if (!IsAlive())
        return;
    for (GameObject* o : TreeChildrenFirst())
        for (std::size_t i = o->components_.size(); i-- > 0;)
            o->components_[i]->Disable();
}

void GameObject::TearDownTree() {
    if (!IsAlive())
        return;
    // Disable the whole subtree (children first), then destroy it (children first).
    DisableTree();
    // Collected anew, because OnDisable hooks may have changed the tree.
    std::vector<GameObject*> order = TreeChildrenFirst();
    for (GameObject* o : order)
        for (std::size_t i = o->components_.size(); i-- > 0;)
            o->components_[i]->TearDown();
    // Objects are marked dead only after the last component's teardown, so an OnDestroy anywhere
    // in the subtree still finds them alive.
    for (GameObject* o : order)
        o->MarkDead();
}

void GameObject::SetScene(Scene* scene) {
    scene_ = scene;
    // Keeps the whole subtree in one scene; Create takes a new child's scene from its parent.
    for (auto& child : children_)
        child->SetScene(scene);
}

// Passes ownership to the caller, or returns null if the component is not held here. It runs no
// hooks, so TearDown must come first.
std::unique_ptr<Component> GameObject::DetachComponent(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end())
        return nullptr;
    auto owned = std::move(*it);
    components_.erase(it);
    return owned;
}

}  // namespace engine
