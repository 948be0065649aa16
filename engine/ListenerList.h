#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

// Identifies one added listener; pass it back to Remove.
using ListenerToken = std::uint64_t;

// A list of callbacks. Adding, removing and firing are thread-safe; a fire walks a snapshot,
// so listeners may add and remove during it. A listener removed during a fire is not called
// afterwards, and one whose owner object has died is skipped.
template <class... Args>
class ListenerList {
public:
    using Callback = std::function<void(Args...)>;

    ListenerToken Add(Callback callback, const Object* owner = nullptr) {
        auto entry = std::make_shared<Entry>();
        entry->callback = std::move(callback);
        if (owner)
            entry->owner = owner->Liveness();
        std::lock_guard lock(mutex_);
        entry->token = ++nextToken_;
        entries_.push_back(entry);
        return entry->token;
    }

    bool Remove(ListenerToken token) {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        for (auto& e : entries_)
            e->removed = true;
        entries_.clear();
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }
    bool Empty() const { return Count() == 0; }

    void Fire(Args... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = entries_;
        }
        for (const auto& entry : snapshot) {
            if (entry->removed)
                continue;
            if (entry->owner && !entry->owner->alive)
                continue;
            entry->callback(args...);
        }
    }

private:
    struct Entry {
        ListenerToken token = 0;
        Callback callback;
        std::shared_ptr<detail::Liveness> owner;
        std::atomic<bool> removed{false};
    };

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerToken nextToken_ = 0;
};

}  // namespace engine
