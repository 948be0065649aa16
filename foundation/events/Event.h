#pragma once

#include <cstddef>
#include <functional>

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
    // A method of an object as a listener; UnSubscribe with the same pair removes every
    // subscription of it. When the object is an engine object, its death also ends the listener.
    template <class C, engine::MemberFunctionPointer M>
    engine::ListenerToken Subscribe(C* target, M method) {
        return event_.Add(target, method);
    }

    void UnSubscribe(engine::ListenerToken token) { event_.Remove(token); }
    template <class C, engine::MemberFunctionPointer M>
    void UnSubscribe(C* target, M method) {
        event_.Remove(target, method);
    }
    // Removes every listener the object owns.
    void UnSubscribeOwner(const engine::Object& owner) { event_.RemoveOwner(owner); }

    std::size_t ListenerCount() const { return event_.Count(); }

private:
    engine::ListenerList<TEventType> event_;
};

}  // namespace Glimmets
