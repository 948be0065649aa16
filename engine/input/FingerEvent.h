#pragma once

#include <cstddef>
#include <functional>
#include <utility>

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

    void Add(const Object& owner, Callback callback) {
        listeners_.RemoveOwner(owner);
        listeners_.Add(std::move(callback), &owner);
    }
    // False when the owner had no listener.
    bool Remove(const Object& owner) { return listeners_.RemoveOwner(owner) > 0; }
    bool Contains(const Object& owner) const { return listeners_.HasOwner(owner); }
    std::size_t Count() const { return listeners_.Count(); }
    void Fire(const Finger& finger) const { listeners_.Fire(finger); }

private:
    ListenerList<const Finger&> listeners_;
};

}  // namespace engine
