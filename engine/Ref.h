#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

namespace detail {

// The liveness of the engine object behind a pointer. An interface type reaches the object that
// implements it by a cross-cast; a pointer to anything else has none.
template <class T>
std::shared_ptr<Liveness> LivenessOf(T* object) {
    if (!object)
        return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
        return object->Liveness();
    } else {
        static_assert(std::is_polymorphic_v<T>, "a Ref to a non-object type needs an interface");
        const auto* implementer = dynamic_cast<const Object*>(object);
        return implementer ? implementer->Liveness() : nullptr;
    }
}

}  // namespace detail

// A weak handle to an engine object, or to an interface implemented by one (a component):
// reads as null once the object is destroyed. A pointer to an interface that no engine object
// implements makes a null handle.
//
// Two handles are equal when they were made from the same object, alive or not, so handles serve
// as keys of hash sets and maps; compare with nullptr to ask whether the object is still there.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : liveness_(detail::LivenessOf(object)) {
        if (liveness_)
            object_ = object;
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : object_(other.object_), liveness_(other.liveness_) {}

    T* Get() const { return liveness_ && liveness_->alive ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Liveness of the referred object, shared with every other handle to it.
    const std::shared_ptr<detail::Liveness>& Liveness() const { return liveness_; }

    void Reset() {
        object_ = nullptr;
        liveness_.reset();
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.object_ == b.object_ && a.liveness_ == b.liveness_;
    }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    friend class Ref;
    friend struct std::hash<Ref>;

    T* object_ = nullptr;
    std::shared_ptr<detail::Liveness> liveness_;
};

template <class T>
Ref<T> MakeRef(T* object) {
    return Ref<T>(object);
}

// Dynamic cast through a handle; null when the object is gone or of another type.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.liveness_.get());
    }
};
