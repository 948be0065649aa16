/*
 * Keeps skill factories in a map by class name; registering a name again replaces its factory, and
 * a lookup never adds an entry.
 */
#include "content/creatures/CreatureSkillRegistry.h"

namespace Glimmets::Content {

void CreatureSkillRegistry::Register(const std::string& className, Factory factory) {
    factories_[className] = std::move(factory);
}

const CreatureSkillRegistry::Factory* CreatureSkillRegistry::Find(
    const std::string& className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace Glimmets::Content
