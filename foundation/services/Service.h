#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace Glimmets {

class ServiceLocator;

// Base of every service: a scene component that registers with the locator when it wakes and is
// started by the two-phase protocol: Init, then Begin once every declared dependency is ready.
class Service : public engine::Behaviour {
public:
    // Registers with the running locator, then runs OnAwake.
    void Awake() final;
    // Unless the application is quitting: Dispose, then leave the registry.
    void OnDestroy() final;

    virtual void Init() {}
    virtual void Begin() {}
    virtual void Dispose() {}
    virtual bool IsReady() const { return isReady_; }
    virtual void SetReady();
    virtual bool IsDependenciesReady() const;
    virtual std::string GetContextName() const { return ""; }

    bool HasDependency() const { return dependencies_.has_value(); }
    const std::optional<std::vector<Service*>>& GetDependencies() const { return dependencies_; }

    // The key this service registers under: its simple class name, "_" and its context name.
    std::string ServiceKey() const;

protected:
    // Hook for services that need their own wake work after registering.
    virtual void OnAwake() {}
    // Declares the services to wait for before Begin; an empty list waits on nothing.
    void SetDependencies(std::vector<Service*> dependencies) {
        dependencies_ = std::move(dependencies);
    }

    ServiceLocator* serviceLocator() const { return serviceLocator_; }

private:
    bool isReady_ = false;
    bool registered_ = false;
    std::optional<std::vector<Service*>> dependencies_;
    ServiceLocator* serviceLocator_ = nullptr;
};

// A service typed by its own class.
template <class T>
class ServiceT : public Service {};

}  // namespace Glimmets
