#pragma once

#include <cstddef>

#include "engine/ListenerList.h"

namespace engine {

// The listeners of a widget event (a click, a changed value). Listeners added with an owner
// are skipped once the owner is destroyed; a listener may add or remove listeners while the
// event is invoked.
template <class... Args>
class UiEvent {
public:
    using Callback = typename ListenerList<Args...>::Callback;

    ListenerToken AddListener(Callback callback, const Object* owner = nullptr) {
        return listeners_.Add(std::move(callback), owner);
    }
    bool RemoveListener(ListenerToken token) { return listeners_.Remove(token); }
    void RemoveAllListeners() { listeners_.Clear(); }
    std::size_t listenerCount() const { return listeners_.Count(); }
    void Invoke(Args... args) const { listeners_.Fire(args...); }

private:
    ListenerList<Args...> listeners_;
};

}  // namespace engine
