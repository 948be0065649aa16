#include "foundation/services/Service.h"

#include "foundation/services/ServiceLocator.h"
#include "foundation/services/TypeName.h"

namespace Glimmets {

void Service::Awake() {
    serviceLocator_ = ServiceLocator::Instance();
    registered_ = serviceLocator_ && serviceLocator_->Register(*this);
    OnAwake();
}

void Service::OnDestroy() {
    // A service refused as a duplicate was never started and holds no registry entry. At quit
    // Dispose is skipped, but the entry still goes so that no look-up finds a destroyed service.
    ServiceLocator* locator = ServiceLocator::Instance();
    if (!registered_ || !locator || locator != serviceLocator_)
        return;
    if (!locator->IsQuiting())
        Dispose();
    locator->UnRegister(*this);
}

void Service::SetReady() {
    isReady_ = true;
    if (!serviceLocator_)
        return;
    if (serviceLocator_->CheckingDependencies())
        serviceLocator_->SetDependencyDirty();
    else
        serviceLocator_->CheckDependencies();
}

bool Service::IsDependenciesReady() const {
    if (!dependencies_)
        return true;
    for (const Service* dependency : *dependencies_)
        if (!dependency || !dependency->IsReady())
            return false;
    return true;
}

std::string Service::ServiceKey() const {
    return SimpleTypeName(typeid(*this)) + "_" + GetContextName();
}

}  // namespace Glimmets
