/*
 * Holds a scene's root objects and passes their ownership in and out. AdoptRoot and ReleaseRoot
 * are the two halves of a move: a released root has to be adopted again or it dies with its
 * unique_ptr. TearDown disables and then destroys the roots; the destructor runs it too, which
 * does nothing more once the list is empty.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <atomic>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {
namespace {
std::atomic<int> nextHandle{1};
}

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(nextHandle.fetch_add(1)) {}

Scene::~Scene() {
    TearDown();
}

GameObject& Scene::CreateGameObject(std::string name) {
    return GameObject::CreateIn(*this, nullptr, std::move(name));
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    // The list can still hold objects that are no longer alive; callers don't get those.
    for (const auto& r : roots_)
        if (r->IsAlive())
            roots.push_back(r.get());
    return roots;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root, int index) {
    root->SetScene(this);
    // An index outside the list appends: with 3 roots, 1 inserts before the second root, while -1
    // and 3 both go last.
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(std::move(root));
    else
        roots_.insert(roots_.begin() + index, std::move(root));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& root) {
    auto it =
        std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots_.end())
        return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

int Scene::RootIndex(const GameObject& root) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == &root)
            return static_cast<int>(i);
    return -1;
}

void Scene::TearDown() {
    // Every root is disabled before any is destroyed, so a disable hook still finds the scene's
    // other objects. Roots are torn down in reverse order; teardown hooks may create or destroy
    // other objects.
    std::vector<Ref<GameObject>> roots;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        roots.emplace_back(it->get());
    for (const auto& root : roots)
        if (root)
            root->DisableTree();
    // The list is read afresh on each pass, so a root added by a teardown hook is torn down as
    // well. Each root leaves the list before its own teardown, so ReleaseRoot and RootIndex no
    // longer find it.
    while (!roots_.empty()) {
        std::unique_ptr<GameObject> root = std::move(roots_.back());
        roots_.pop_back();
        root->TearDownTree();
    }
    loaded_ = false;
}

}  // namespace engine
