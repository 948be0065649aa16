/*
 * Keeps the running services by key and starts them in two phases. Register queues a service;
 * Resolve takes the queue, runs each Init, then runs Begin on services that declared no
 * dependencies and puts the others on a waiting list. CheckDependencies works that list down as
 * dependencies become ready, and Service::SetReady calls back into it. The pointers are not owned,
 * so a service must unregister before it is destroyed.
 */
#include "foundation/services/ServiceLocator.h"

#include <algorithm>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Glimmets {

void ServiceLocator::Awake() {
    if (!instance_)
        instance_ = this;
}

void ServiceLocator::OnDestroy() {
    if (instance_ == this)
        instance_ = nullptr;
}

bool ServiceLocator::Register(Service& service) {
    std::string key = service.ServiceKey();
    if (services_.count(key)) {
        engine::Log::Error("An item with the same key has already been added. Key: " + key);
        return false;
    }
    services_[key] = &service;
    newServices_.emplace_back(key, &service);
    return true;
}

// The key is computed again here, so a service's context name must not change between Register and
// this call.
void ServiceLocator::UnRegister(Service& service) {
    std::string key = service.ServiceKey();
    // A duplicate that was refused leaves the registered service alone.
    auto it = services_.find(key);
    if (it == services_.end() || it->second != &service)
        return;
    services_.erase(it);
    std::erase_if(newServices_, [&](const auto& entry) { return entry.second == &service; });
    std::erase(dependencyWaitingServices_, &service);
}

void ServiceLocator::LogInvalidCast(const std::string& key) {
    engine::Log::Error("Specified cast is not valid. Key: " + key);
}

template <class F>
bool ServiceLocator::Guarded(Service& service, const char* what, F&& operation) {
    try {
        operation();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(what) + " of " + service.ServiceKey() +
                           " failed: " + e.what());
        return false;
    }
}

void ServiceLocator::Resolve() {
    // Taken whole before starting, so a failing service can never make a later Resolve start
    // the same services again.
    auto fresh = std::move(newServices_);
    newServices_.clear();
    // Compares pointers only and never reads through s: an Init or Begin may have destroyed a
    // service still listed in fresh.
    auto alive = [this](Service* s) {
        return std::any_of(services_.begin(), services_.end(),
                           [&](const auto& e) { return e.second == s; });
    };
    // A service whose Init failed is half made: it is never begun.
    std::vector<Service*> failed;
    for (auto& entry : fresh) {
        Service* service = entry.second;
        if (alive(service) && !Guarded(*service, "Init", [&] { service->Init(); }))
            failed.push_back(service);
    }
    // Runs after the whole Init loop, so that Init has been tried on the rest of the batch before
    // the first Begin.
    for (auto& entry : fresh) {
        Service* service = entry.second;
        if (!alive(service) || std::find(failed.begin(), failed.end(), service) != failed.end())
            continue;
        if (service->HasDependency())
            dependencyWaitingServices_.push_back(service);
        else
            Guarded(*service, "Begin", [&] { service->Begin(); });
    }
    CheckDependencies();
}

void ServiceLocator::CheckDependencies() {
    checkingDependencies_ = true;
    do {
        dependencyDirty_ = false;
        // Backwards, so erasing entry i leaves the entries still to visit in place. With three
        // waiting, erasing index 1 moves the old index 2 down, and that one was already visited.
        for (std::size_t i = dependencyWaitingServices_.size(); i-- > 0;) {
            // A Begin may unregister several waiting services and shrink the list below i.
            if (i >= dependencyWaitingServices_.size())
                continue;
            Service* service = dependencyWaitingServices_[i];
            if (!service->IsDependenciesReady())
                continue;
            // Removed before Begin, so that a nested check or another pass cannot begin it twice.
            dependencyWaitingServices_.erase(dependencyWaitingServices_.begin() +
                                             static_cast<long>(i));
            Guarded(*service, "Begin", [&] { service->Begin(); });
        }
    } while (dependencyDirty_);
    checkingDependencies_ = false;
}

// During a pass this asks for one more pass instead of a nested one; the repeat catches services
// visited before their dependency became ready.
void ServiceLocator::SetDependencyDirty() {
    if (checkingDependencies_)
        dependencyDirty_ = true;
    else
        CheckDependencies();
}

int ServiceLocator::GetNotReadyServiceCount() const {
    return static_cast<int>(std::count_if(services_.begin(), services_.end(),
                                          [](const auto& e) { return !e.second->IsReady(); }));
}

// Lists the services that hold up the start, leaving out those still waiting on others.
std::vector<std::string> ServiceLocator::GetNotReadyServiceKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, service] : services_)
        if (service->IsDependenciesReady() && !service->IsReady())
            keys.push_back(key);
    return keys;
}

void ServiceLocator::DebugDumpServices() const {
    for (const auto& [key, service] : services_)
        engine::Log::Info(key + " -> " + service->gameObject().name());
}

void ServiceLocator::DebugDumpNotReadyServices() const {
    for (const auto& key : GetNotReadyServiceKeys())
        engine::Log::Info(key + " is not ready.");
}

void ServiceLocator::DebugDumpWaitingServices() const {
    for (const Service* service : dependencyWaitingServices_) {
        std::string name = SimpleTypeName(typeid(*service));
        engine::Log::Info(name + " ->");
        // The optional holds a list here, because Resolve puts only services with HasDependency on
        // the waiting list.
        for (const Service* dependency : *service->GetDependencies())
            if (dependency && !dependency->IsReady())
                engine::Log::Info(SimpleTypeName(typeid(*dependency)));
    }
}

}  // namespace Glimmets
