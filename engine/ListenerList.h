#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

// Identifies one added listener; pass it back to Remove.
using ListenerToken = std::uint64_t;

// A pointer to a member function, as a listener's method.
template <class M>
concept MemberFunctionPointer = std::is_member_function_pointer_v<M>;

namespace detail {

// What a listener calls: a target with a member function, or a free function (no target). Two
// listeners made from the same pair have the same identity.
class ListenerIdentity {
public:
    template <class F>
    ListenerIdentity(const void* target, F function) : target_(target), type_(typeid(F)) {
        static_assert(sizeof(F) <= sizeof(bytes_), "function pointer too large to compare");
        std::memcpy(bytes_.data(), &function, sizeof(F));
    }
    bool operator==(const ListenerIdentity&) const = default;

private:
    const void* target_;
    std::type_index type_;
    std::array<unsigned char, 2 * sizeof(void*)> bytes_{};
};

}  // namespace detail

// A list of callbacks, called in the order they were added. Adding, removing and firing are
// thread-safe; callbacks run outside the lock, on the firing thread.
//
// A fire calls the list as it stood when the fire began: a listener added during a fire is first
// called by the next one, and a listener removed during a fire is still called by the running one.
// A listener added with an owner object is skipped from the moment the owner starts being torn
// down, even within a running fire, and is dropped from the list (callback and all) by the next
// fire or change.
template <class... Args>
class ListenerList {
public:
    using Callback = std::function<void(Args...)>;

    ListenerToken Add(Callback callback, const Object* owner = nullptr) {
        return Insert(std::move(callback), owner, std::nullopt);
    }
    // A free function; Remove(function) removes every entry of it.
    template <std::same_as<void (*)(Args...)> F>
    ListenerToken Add(F function, const Object* owner = nullptr) {
        return Insert(function, owner, detail::ListenerIdentity(nullptr, function));
    }
    // A method of a target; Remove(target, method) removes every entry of the pair. A target
    // that is an engine object owns the entry.
    template <class C, MemberFunctionPointer M>
    ListenerToken Add(C* target, M method) {
        const Object* owner = nullptr;
        if constexpr (std::is_base_of_v<Object, C>)
            owner = target;
        return Insert([target, method](Args... args) { std::invoke(method, target, args...); },
                      owner, detail::ListenerIdentity(target, method));
    }

    bool Remove(ListenerToken token) {
        return RemoveIf([token](const Entry& e) { return e.token == token; }) > 0;
    }
    template <std::same_as<void (*)(Args...)> F>
    std::size_t Remove(F function) {
        return RemoveIdentity(detail::ListenerIdentity(nullptr, function));
    }
    template <class C, MemberFunctionPointer M>
    std::size_t Remove(C* target, M method) {
        return RemoveIdentity(detail::ListenerIdentity(target, method));
    }
    // Removes every entry the owner owns; returns how many.
    std::size_t RemoveOwner(const Object& owner) {
        const auto& liveness = owner.Liveness();
        return RemoveIf([&](const Entry& e) { return e.owner == liveness; });
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.reset();
    }

    // Entries whose owner (if any) is alive.
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        std::size_t count = 0;
        if (entries_)
            for (const auto& e : *entries_)
                count += e->OwnerGone() ? 0 : 1;
        return count;
    }
    bool Empty() const { return Count() == 0; }
    bool HasOwner(const Object& owner) const {
        std::lock_guard lock(mutex_);
        if (!entries_ || !owner.IsAlive())
            return false;
        for (const auto& e : *entries_)
            if (e->owner == owner.Liveness())
                return true;
        return false;
    }

    // The list is not touched once the first callback runs, so a callback may destroy it.
    void Fire(Args... args) const {
        std::shared_ptr<const Entries> snapshot;
        {
            std::lock_guard lock(mutex_);
            Rebuild([](const Entry&) { return false; }, nullptr);
            snapshot = entries_;
        }
        if (!snapshot)
            return;
        for (const auto& entry : *snapshot)
            if (!entry->OwnerGone())
                entry->callback(args...);
    }

private:
    struct Entry {
        ListenerToken token = 0;
        Callback callback;
        std::shared_ptr<detail::Liveness> owner;
        std::optional<detail::ListenerIdentity> identity;

        bool OwnerGone() const { return owner && !owner->alive; }
    };
    // Never changed in place: every change makes a new list, so a fire walks the one it took.
    using Entries = std::vector<std::shared_ptr<const Entry>>;

    ListenerToken Insert(Callback callback, const Object* owner,
                         std::optional<detail::ListenerIdentity> identity) {
        auto entry = std::make_shared<Entry>();
        entry->callback = std::move(callback);
        if (owner)
            entry->owner = owner->Liveness();
        entry->identity = std::move(identity);
        std::lock_guard lock(mutex_);
        entry->token = ++nextToken_;
        Rebuild([](const Entry&) { return false; }, entry);
        return entry->token;
    }

    std::size_t RemoveIdentity(const detail::ListenerIdentity& identity) {
        return RemoveIf([&](const Entry& e) { return e.identity == identity; });
    }

    template <class Drop>
    std::size_t RemoveIf(const Drop& drop) {
        std::lock_guard lock(mutex_);
        return Rebuild(drop, nullptr);
    }

    // Under the lock: replaces the list with one that leaves out the entries of dead owners and
    // those drop picks, and ends with added (if any). Returns how many drop picked.
    template <class Drop>
    std::size_t Rebuild(const Drop& drop, std::shared_ptr<const Entry> added) const {
        std::size_t dropped = 0;
        std::size_t gone = 0;
        if (entries_) {
            for (const auto& e : *entries_) {
                if (e->OwnerGone())
                    ++gone;
                else if (drop(*e))
                    ++dropped;
            }
        }
        if (dropped + gone == 0 && !added)
            return 0;
        auto next = std::make_shared<Entries>();
        if (entries_) {
            next->reserve(entries_->size() - dropped - gone + 1);
            for (const auto& e : *entries_)
                if (!e->OwnerGone() && !drop(*e))
                    next->push_back(e);
        }
        if (added)
            next->push_back(std::move(added));
        entries_ = std::move(next);
        return dropped;
    }

    mutable std::mutex mutex_;
    mutable std::shared_ptr<const Entries> entries_;
    ListenerToken nextToken_ = 0;
};

}  // namespace engine
