#include "engine/input/FingerEvent.h"

#include <algorithm>

namespace engine {
namespace {

bool IsDead(const std::weak_ptr<detail::Liveness>& liveness) {
    auto alive = liveness.lock();
    return !alive || !alive->alive;
}

}  // namespace

void FingerEvent::Add(const Object& owner, Callback callback) {
    Remove(owner);
    registrations_.push_back(
        {&owner, owner.Liveness(), listeners_.Add(std::move(callback), &owner)});
}

bool FingerEvent::Remove(const Object& owner) {
    DropDeadOwners();
    auto found = std::find_if(registrations_.begin(), registrations_.end(),
                              [&](const Registration& r) { return r.owner == &owner; });
    if (found == registrations_.end())
        return false;
    listeners_.Remove(found->token);
    registrations_.erase(found);
    return true;
}

bool FingerEvent::Contains(const Object& owner) const {
    return std::any_of(registrations_.begin(), registrations_.end(), [&](const Registration& r) {
        return r.owner == &owner && !IsDead(r.liveness);
    });
}

std::size_t FingerEvent::Count() const {
    return static_cast<std::size_t>(
        std::count_if(registrations_.begin(), registrations_.end(),
                      [](const Registration& r) { return !IsDead(r.liveness); }));
}

void FingerEvent::DropDeadOwners() {
    std::erase_if(registrations_, [this](const Registration& r) {
        if (!IsDead(r.liveness))
            return false;
        listeners_.Remove(r.token);
        return true;
    });
}

}  // namespace engine
