#pragma once

namespace Glimmets::Content {

// Registers every built creature kit's skill classes for the creature templates; call it before
// RegisterCreatureTemplates. Returns how many classes were registered.
int RegisterSkillKits();

}  // namespace Glimmets::Content
