#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "foundation/services/Service.h"
#include "foundation/services/TypeName.h"

namespace Glimmets {

// The registry of services by key, and the two-phase start of newly registered services.
class ServiceLocator : public engine::Behaviour {
public:
    static ServiceLocator* Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { quit_ = true; }

    // False when a live service already holds the key; the newcomer is then never started.
    bool Register(Service& service);
    void UnRegister(Service& service);

    template <class T>
    T* Get(const std::string& contextName = "") const {
        auto it = services_.find(SimpleTypeName(typeid(T)) + "_" + contextName);
        if (it == services_.end())
            return nullptr;
        return CastOrLog<T>(it->second, it->first);
    }
    // The service registered under a class name, whatever its C++ type; null when absent.
    Service* Find(const std::string& className, const std::string& contextName = "") const {
        auto it = services_.find(className + "_" + contextName);
        return it == services_.end() ? nullptr : it->second;
    }
    template <class T>
    bool TryGet(T*& out, const std::string& contextName = "") const {
        out = Get<T>(contextName);
        return out != nullptr;
    }

    // Init on every service registered since the last call, then Begin on those that can begin.
    void Resolve();
    void CheckDependencies();
    void SetDependencyDirty();
    bool CheckingDependencies() const { return checkingDependencies_; }

    int GetServiceCount() const { return static_cast<int>(services_.size()); }
    int GetNotReadyServiceCount() const;
    std::vector<std::string> GetNotReadyServiceKeys() const;
    bool IsQuiting() const { return quit_; }

    void DebugDumpServices() const;
    void DebugDumpNotReadyServices() const;
    void DebugDumpWaitingServices() const;

private:
    template <class T>
    static T* CastOrLog(Service* service, const std::string& key) {
        if (auto* typed = dynamic_cast<T*>(service))
            return typed;
        LogInvalidCast(key);
        return nullptr;
    }
    static void LogInvalidCast(const std::string& key);
    // Runs one service operation; an error is logged, false returned, and the start goes on
    // with the next service.
    template <class F>
    static bool Guarded(Service& service, const char* what, F&& operation);

    static inline ServiceLocator* instance_ = nullptr;

    std::map<std::string, Service*> services_;
    std::vector<std::pair<std::string, Service*>> newServices_;
    std::vector<Service*> dependencyWaitingServices_;
    bool dependencyDirty_ = false;
    bool checkingDependencies_ = false;
    bool quit_ = false;
};

}  // namespace Glimmets
