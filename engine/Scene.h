/*
 * Keeps a scene's identity and its list of roots, while befriended classes change them: Transform
 * moves roots in and out, and SceneManager sets loaded_ when the scene joins its own list.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: owns its root objects.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    // Objects are given a pointer to their scene in AdoptRoot, so a copy would leave them tied to
    // the first one.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }

    GameObject& CreateGameObject(std::string name = "GameObject");
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Engine;

    void AdoptRoot(std::unique_ptr<GameObject> root, int index = -1);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& root);
    int RootIndex(const GameObject& root) const;
    void TearDown();

    std::string name_;
    int buildIndex_;
    int handle_;
    bool loaded_ = false;
    // The position in this list is the sibling index of a root.
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
