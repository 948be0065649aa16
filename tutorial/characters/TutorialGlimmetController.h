#pragma once

#include <array>
#include <memory>

#include "battle/characters/animation/PvPGlimmetAnimationController.h"
#include "engine/Behaviour.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "online/catalogue/PvPGlimmetPersistentData.h"

namespace Glimmets::PvP::Tutorial {

class GlimmetTutorialEvolveController;
class TutorialAiDecisionMaker;
class TutorialSkill;

// The creature root under a tutorial character: its catalogue record, the active form's three
// skills (0 basic, 1 first, 2 second; overwritten in place when the form changes), the bot brain
// and the forms. Editor data.
class TutorialGlimmetController : public engine::Behaviour {
public:
    PvPGlimmetPersistentData PersistentData;
    engine::Ref<PvPGlimmetAnimationController> AnimationController;  // the active form's
    std::array<engine::Ref<TutorialSkill>, 3> Skills;
    engine::Ref<TutorialAiDecisionMaker> DecisionMaker;  // the bot's only
    engine::Ref<Tutorial::GlimmetTutorialEvolveController> GlimmetTutorialEvolveController;
    std::shared_ptr<const engine::Prefab> DeathParticle;  // spawned at death; may be absent
};

}  // namespace Glimmets::PvP::Tutorial
