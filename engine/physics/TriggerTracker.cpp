/*
 * Compares the pairs touching in this step with those of the last and sends enter, stay and exit
 * calls to the behaviours on both sides. Handlers may remove colliders or behaviours at any
 * moment, so pairs are looked up again and references fetched anew between calls. Drop ends the
 * pairs of one collider outside the regular update.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

TriggerTracker::Key TriggerTracker::KeyOf(const Collider& a, const Collider& b) {
    // The smaller id comes first, so ids 9 and 4 give (4, 9) whichever side found the pair.
    return std::minmax(a.GetInstanceID(), b.GetInstanceID());
}

void TriggerTracker::Update(const std::vector<ColliderPair>& touching) {
    std::map<Key, Pair> next;
    std::vector<Key> enters;
    std::vector<Key> stays;
    for (const auto& [a, b] : touching) {
        Key key = KeyOf(*a, *b);
        if (next.count(key))
            continue;
        auto old = pairs_.find(key);
        if (old != pairs_.end()) {
            // Copying the old pair carries over which sides have had their enter call.
            next.emplace(key, old->second);
            stays.push_back(key);
        } else {
            bool aFirst = a->GetInstanceID() < b->GetInstanceID();
            next.emplace(key, Pair{{Ref<Collider>(aFirst ? a : b), Ref<Collider>(aFirst ? b : a)}});
            enters.push_back(key);
        }
    }
    std::vector<Pair> exits;
    for (const auto& [key, pair] : pairs_)
        if (!next.count(key))
            exits.push_back(pair);
    // The new state is in place before any handler runs, so a Drop from inside one works on the
    // current pairs.
    pairs_ = std::move(next);
    // Sorting by id makes the call order independent of the order in which the pairs were found.
    std::sort(enters.begin(), enters.end());
    std::sort(stays.begin(), stays.end());

    for (const Pair& pair : exits)
        SendExit(pair);
    for (const Key& key : enters)
        Send(key, Call::Enter);
    for (const Key& key : stays)
        Send(key, Call::Stay);
}

void TriggerTracker::Drop(const Collider& collider, bool sendExits) {
    int id = collider.GetInstanceID();
    // Keys are collected first because an exit handler may change pairs_ during the loop.
    std::vector<Key> keys;
    for (const auto& [key, pair] : pairs_)
        if (key.first == id || key.second == id)
            keys.push_back(key);
    for (const Key& key : keys) {
        auto it = pairs_.find(key);
        if (it == pairs_.end())
            continue;
        Pair pair = it->second;
        // Erasing before the exit call keeps a nested Drop from sending it twice.
        pairs_.erase(it);
        if (sendExits)
            SendExit(pair);
    }
}

void TriggerTracker::Send(const Key& key, Call call) {
    for (int i = 0; i < 2; ++i) {
        // The handler of the first side may have dropped the pair, so it is looked up for each
        // side.
        auto it = pairs_.find(key);
        if (it == pairs_.end())
            return;
        Pair& pair = it->second;
        Collider* self = pair.side[i].Get();
        Collider* other = pair.side[1 - i].Get();
        if (!self || !other)
            return;
        // The flag is set before the call, so a Drop inside the enter handler still sends that
        // side its exit. A side that had no enter gets neither stay nor exit.
        if (call == Call::Enter)
            pair.entered[i] = true;
        else if (!pair.entered[i])
            continue;
        SendTo(*self, *other, call);
    }
}

void TriggerTracker::SendExit(const Pair& pair) {
    for (int i = 0; i < 2; ++i) {
        Collider* self = pair.side[i].Get();
        Collider* other = pair.side[1 - i].Get();
        if (self && other && pair.entered[i])
            SendTo(*self, *other, Call::Exit);
    }
}

void TriggerTracker::SendTo(Collider& self, Collider& other, Call call) {
    // References are kept because one handler may destroy a behaviour later in the list.
    std::vector<Ref<Behaviour>> behaviours;
    for (Behaviour* behaviour : self.gameObject().GetComponents<Behaviour>())
        behaviours.emplace_back(behaviour);
    Ref<Collider> otherRef(&other);
    for (const auto& ref : behaviours) {
        Behaviour* behaviour = ref.Get();
        Collider* target = otherRef.Get();
        if (!behaviour || !target)
            continue;
        switch (call) {
            case Call::Enter:
                behaviour->OnTriggerEnter(*target);
                break;
            case Call::Stay:
                behaviour->OnTriggerStay(*target);
                break;
            case Call::Exit:
                behaviour->OnTriggerExit(*target);
                break;
        }
    }
}

}  // namespace engine
