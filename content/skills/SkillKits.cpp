#include "content/skills/SkillKits.h"

#include "content/skills/SkillKitBuilder.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveAutoAttack.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveAutoAttackParticle.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveGroundSlam.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveGroundSlamAttackParticle.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveRock.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveRockThrow.h"

namespace Glimmets::Content {
namespace {

int RegisterZovezoDuve() {
    using namespace PvP;
    return RegisterSkillKit(
        "ZovezoDuve",
        {{"ZovezoDuveAutoAttack", KitClass<ZovezoDuveAutoAttack, ZovezoDuveAutoAttackParticle>()},
         {"ZovezoDuveGroundSlam",
          KitClass<ZovezoDuveGroundSlam, ZovezoDuveGroundSlamAttackParticle>()},
         {"ZovezoDuveRockThrow", KitClass<ZovezoDuveRockThrow, ZovezoDuveRock>(
                                     [](ZovezoDuveRock& rock, const AttackEffectData& data) {
                                         rock._height = data._height;
                                         rock.ThrowTime = data.ThrowTime;
                                     })}});
}

}  // namespace

int RegisterSkillKits() {
    return RegisterZovezoDuve();
}

}  // namespace Glimmets::Content
