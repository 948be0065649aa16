#pragma once

#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ListenerList.h"
#include "foundation/services/Service.h"

namespace Glimmets {

// An event type: a service holding one list of one-argument listeners. Fire calls them at once on
// the calling thread, in subscription order; listeners whose owner object died are skipped, and
// changes made during a fire take effect from the next one.
template <class TEventType, class TBaseType>
class Event : public ServiceT<TBaseType> {
public:
    using Listener = std::function<void(TEventType)>;

    void Begin() override { this->SetReady(); }

    virtual void Fire(TEventType argument) { event_.Fire(argument); }

    engine::ListenerToken Subscribe(Listener listener, const engine::Object* owner = nullptr) {
        return event_.Add(std::move(listener), owner);
    }
    void UnSubscribe(engine::ListenerToken token) { event_.Remove(token); }

    // A method of an object as a listener; UnSubscribe with the same pair removes every
    // subscription of it. When the object is an engine object, its death also ends the listener.
    template <class C>
    engine::ListenerToken Subscribe(C* target, void (C::*method)(TEventType)) {
        const engine::Object* owner = nullptr;
        if constexpr (std::is_base_of_v<engine::Object, C>)
            owner = target;
        auto token = event_.Add(
            [target, method](TEventType argument) { (target->*method)(argument); }, owner);
        std::lock_guard lock(mutex_);
        bound_.push_back({target, MethodBytes(method), token});
        return token;
    }
    template <class C>
    void UnSubscribe(C* target, void (C::*method)(TEventType)) {
        std::string bytes = MethodBytes(method);
        std::vector<engine::ListenerToken> tokens;
        {
            std::lock_guard lock(mutex_);
            std::erase_if(bound_, [&](const Bound& b) {
                if (b.target != target || b.method != bytes)
                    return false;
                tokens.push_back(b.token);
                return true;
            });
        }
        for (auto token : tokens)
            event_.Remove(token);
    }

    std::size_t ListenerCount() const { return event_.Count(); }

private:
    struct Bound {
        const void* target;
        std::string method;
        engine::ListenerToken token;
    };

    template <class M>
    static std::string MethodBytes(M method) {
        std::string bytes(sizeof(M), '\0');
        std::memcpy(bytes.data(), &method, sizeof(M));
        return bytes;
    }

    engine::ListenerList<TEventType> event_;
    std::mutex mutex_;
    std::vector<Bound> bound_;
};

}  // namespace Glimmets
