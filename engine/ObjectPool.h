#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Log.h"

namespace engine {

// A pool of reusable items with create, get, release and destroy callbacks. Items beyond the
// maximum are destroyed on release. With the collection check on, releasing an item that is
// already in the pool is refused with an error.
template <class T>
class ObjectPool {
public:
    struct Callbacks {
        std::function<T()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
    };

    explicit ObjectPool(Callbacks callbacks, bool collectionCheck = true, int defaultCapacity = 10,
                        int maxSize = 10000)
        : callbacks_(std::move(callbacks)),
          collectionCheck_(collectionCheck),
          maxSize_(std::max(1, maxSize)) {
        inactive_.reserve(std::max(0, defaultCapacity));
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() {
        T item;
        if (inactive_.empty()) {
            item = callbacks_.create();
            ++countAll_;
        } else {
            item = std::move(inactive_.back());
            inactive_.pop_back();
        }
        if (callbacks_.onGet)
            callbacks_.onGet(item);
        return item;
    }

    // False when the item was refused (already released).
    bool Release(T item) {
        if (collectionCheck_ &&
            std::find(inactive_.begin(), inactive_.end(), item) != inactive_.end()) {
            Log::Error("Trying to release an object that has already been released to the pool.");
            return false;
        }
        if (callbacks_.onRelease)
            callbacks_.onRelease(item);
        if (static_cast<int>(inactive_.size()) < maxSize_) {
            inactive_.push_back(std::move(item));
        } else {
            if (callbacks_.onDestroy)
                callbacks_.onDestroy(item);
            --countAll_;
        }
        return true;
    }

    void Clear() {
        if (callbacks_.onDestroy)
            for (auto& item : inactive_)
                callbacks_.onDestroy(item);
        countAll_ -= static_cast<int>(inactive_.size());
        inactive_.clear();
    }

    int CountAll() const { return countAll_; }
    int CountInactive() const { return static_cast<int>(inactive_.size()); }
    int CountActive() const { return countAll_ - CountInactive(); }

private:
    Callbacks callbacks_;
    bool collectionCheck_;
    int maxSize_;
    int countAll_ = 0;
    std::vector<T> inactive_;
};

}  // namespace engine
