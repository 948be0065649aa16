#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ListenerList.h"
#include "engine/Object.h"
#include "engine/input/Finger.h"

namespace engine {

// Finger listeners keyed by their owner: each owner has at most one listener, so adding twice
// keeps one (the newer callback) and removing twice is harmless. Listeners of destroyed owners
// are skipped and dropped. A listener may add or remove listeners while the event fires.
class FingerEvent {
public:
    using Callback = std::function<void(const Finger&)>;

    void Add(const Object& owner, Callback callback);
    // False when the owner had no listener.
    bool Remove(const Object& owner);
    bool Contains(const Object& owner) const;
    std::size_t Count() const;
    void Fire(const Finger& finger) const { listeners_.Fire(finger); }

private:
    struct Registration {
        const Object* owner;
        std::weak_ptr<detail::Liveness> liveness;
        ListenerToken token;
    };

    void DropDeadOwners();

    ListenerList<const Finger&> listeners_;
    std::vector<Registration> registrations_;
};

}  // namespace engine
