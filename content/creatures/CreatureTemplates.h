#pragma once

#include <nlohmann/json.hpp>

#include "content/creatures/CreatureTemplateData.h"
#include "online/catalogue/PvPGlimmetPersistentData.h"

namespace engine {
class GameObject;
}
namespace Glimmets::PvP {
class PvPGlimmetAnimationController;
}

namespace Glimmets::Content {

// Builds a creature's battle template into root: the creature controller with its own copy of
// the creature data, the evolve controller and every form (model, anchors, clips with their
// events, animation controller, three skills from the kits' registry). raw is the creature's
// JSON, whose skill objects the kits read. A skill class no kit registered is logged and its
// slot stays empty.
void BuildCreature(engine::GameObject& root, const CreatureTemplateData& data,
                   const nlohmann::json& raw, const PvPGlimmetPersistentData& persistentData);

// A form's look under form: its model with the effect anchors and hit renderers, and its
// animation player (clips, action mask) with the animation controller.
PvP::PvPGlimmetAnimationController& BuildFormLook(engine::GameObject& form, const FormData& data);
// Registers every creature of the "PvPAllGlimmets" content as a prefab under its battle
// template key, with its data from data/creatures/<AssetCode>.json and its bot brain from
// data/bots/<AssetCode>.json. Returns how many.
int RegisterCreatureTemplates();

}  // namespace Glimmets::Content
