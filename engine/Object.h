#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared by an object and every handle to it; cleared when the object dies.
struct Liveness {
    std::atomic<bool> alive{true};
};
}  // namespace detail

// Base of everything with a name and an instance id that handles can refer to.
class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // False from the moment the object starts being torn down.
    bool IsAlive() const { return liveness_->alive; }
    const std::shared_ptr<detail::Liveness>& Liveness() const { return liveness_; }

protected:
    // Turns every handle to this object null; called at the start of teardown.
    void MarkDead() { liveness_->alive = false; }

private:
    int instanceId_;
    std::string name_;
    std::shared_ptr<detail::Liveness> liveness_;
};

}  // namespace engine
