#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Collider;

// The touching pairs of the collision world that involve a trigger, and the enter, stay and exit
// calls they cause on the behaviours of both objects. Calls go out in instance-id order of the
// pairs (exits first, then enters, then stays), the lower id's object first within a pair.
class TriggerTracker {
public:
    using ColliderPair = std::pair<Collider*, Collider*>;

    // Takes the pairs touching now and sends the calls for what changed.
    void Update(const std::vector<ColliderPair>& touching);
    // Ends every pair of a collider that leaves the world, sending its exits at once unless the
    // collider is being destroyed without having been disabled.
    void Drop(const Collider& collider, bool sendExits = true);

private:
    using Key = std::pair<int, int>;
    // A touching pair; each side's flag says that side has heard its enter (and so hears stays
    // and the exit).
    struct Pair {
        Ref<Collider> side[2];
        bool entered[2] = {false, false};
    };
    enum class Call { Enter, Stay, Exit };

    static Key KeyOf(const Collider& a, const Collider& b);
    // Enter or stay for a pair still listed; the pair is looked up again for each side because
    // a call may end it.
    void Send(const Key& key, Call call);
    static void SendExit(const Pair& pair);
    static void SendTo(Collider& self, Collider& other, Call call);

    std::map<Key, Pair> pairs_;
};

}  // namespace engine
