/*
 * Registers the skill kits of eight creatures. Each creature has a function that hands
 * RegisterSkillKit a list of entries, and each entry pairs a class name as text with a KitClass or
 * KitClassWithoutEffect for that class. Where a skill or its effect has values or objects of its
 * own, the entry carries a callback that copies the kit data into it and creates the child objects
 * it points to. The callbacks capture nothing, so they stay usable after the registering function
 * has returned. RegisterSkillKits is the way in from outside: it sets up the layers, runs the
 * eight functions and adds up their results.
 */
#include "content/skills/SkillKits.h"

#include "content/physics/LayerRegistry.h"
#include "content/skills/SkillKitBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "skills/kits/Bubo/BuboCrystalArrowAttack.h"
#include "skills/kits/Bubo/BuboCrystalArrowAttackParticle.h"
#include "skills/kits/Bubo/BuboFrozenDiveAttack.h"
#include "skills/kits/Bubo/BuboFrozenDiveAttackParticle.h"
#include "skills/kits/Bubo/BuboIceBreath.h"
#include "skills/kits/Bubo/BuboIceBreathAttackParticle.h"
#include "skills/kits/Croco/CrocoBallisticAttack.h"
#include "skills/kits/Croco/CrocoBallisticAttackParticle.h"
#include "skills/kits/Croco/CrocoBasicAttack.h"
#include "skills/kits/Croco/CrocoBasicAttackParticle.h"
#include "skills/kits/Croco/CrocoExplosiveAttackParticle.h"
#include "skills/kits/Croco/CrocoExplosiveShotAttack.h"
#include "skills/kits/DovaDari/DovaDariBasicAttack.h"
#include "skills/kits/DovaDari/DovaDariBasicAttackParticle.h"
#include "skills/kits/DovaDari/DovaDariRollCageAttack.h"
#include "skills/kits/DovaDari/DovaDariStaticShockAttack.h"
#include "skills/kits/DovaDari/DovaDariStaticShockParticle.h"
#include "skills/kits/DovaDari/DovaDariThunderAttack.h"
#include "skills/kits/DovaDari/DovaDariThunderAttackParticle.h"
#include "skills/kits/DovaDari/DovaDariYoyoLightningAttack.h"
#include "skills/kits/DovaDari/DovaDariYoyoLightningAttackParticle.h"
#include "skills/kits/Foxie/FoxieBarrelShotAttack.h"
#include "skills/kits/Foxie/FoxieBarrelShotAttackParticle.h"
#include "skills/kits/Foxie/FoxieFireworkAttackParticle.h"
#include "skills/kits/Foxie/FoxieFireworkCrazeAttack.h"
#include "skills/kits/Foxie/FoxieFireworkCrazeAttackParticle.h"
#include "skills/kits/Foxie/FoxieFireworksAttack.h"
#include "skills/kits/Foxie/FoxieWhirlingFlamesAttack.h"
#include "skills/kits/Foxie/FoxieWhirlingFlamesAttackParticle.h"
#include "skills/kits/Venomeon/VenomeonBasicAttack.h"
#include "skills/kits/Venomeon/VenomeonBasicAttackParticle.h"
#include "skills/kits/Venomeon/VenomeonPoisonBarrage.h"
#include "skills/kits/Venomeon/VenomeonPoisonBarrageAttackParticle.h"
#include "skills/kits/Venomeon/VenomeonSproutMineAttack.h"
#include "skills/kits/Venomeon/VenomeonSproutMineAttackParticle.h"
#include "skills/kits/Venomeon/VenomeonWebTrap.h"
#include "skills/kits/Venomeon/VenomeonWebTrapAttackParticle.h"
#include "skills/kits/Videv/ShredCrawlAttack.h"
#include "skills/kits/Videv/ShredCrawlAttackParticle.h"
#include "skills/kits/Videv/ShredGetWildAttack.h"
#include "skills/kits/Videv/ShredGetWildAttackParticle.h"
#include "skills/kits/Videv/ShredShredderAttack.h"
#include "skills/kits/Videv/ShredShredderAttackParticle.h"
#include "skills/kits/Voltic/VolticAutoAttack.h"
#include "skills/kits/Voltic/VolticAutoAttackParticle.h"
#include "skills/kits/Voltic/VolticLightRay.h"
#include "skills/kits/Voltic/VolticLightRayParticle.h"
#include "skills/kits/Voltic/VolticSpeedUp.h"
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
    // The text key of an entry repeats the class name in its template argument letter for letter.
    // The compiler can't check the two against each other, so a renamed class needs both changed
    // together.
    return RegisterSkillKit(
        "ZovezoDuve",
        {{"ZovezoDuveAutoAttack", KitClass<ZovezoDuveAutoAttack, ZovezoDuveAutoAttackParticle>()},
         {"ZovezoDuveGroundSlam",
          KitClass<ZovezoDuveGroundSlam, ZovezoDuveGroundSlamAttackParticle>()},
         {"ZovezoDuveRockThrow", KitClass<ZovezoDuveRockThrow, ZovezoDuveRock>(
                                     [](ZovezoDuveRock& rock, const AttackEffectData& data) {
                                         // Height and throw time are typed fields of
                                         // AttackEffectData, so they are copied without a fallback
                                         // and replace whatever the rock started with. A freshly
                                         // made AttackEffectData holds 3 for _height and 0 for
                                         // ThrowTime.
                                         rock._height = data._height;
                                         rock.ThrowTime = data.ThrowTime;
                                     })}});
}

// A skill's own particle system on its form, off until the skill plays it.
engine::ParticleSystem& FormParticle(engine::GameObject& form, const std::string& name) {
    // Being a child of the form, the particle object moves with it. Each call creates another
    // object, so a skill that needs two systems calls this twice with different names and keeps
    // both references.
    auto& object = engine::GameObject::Create(name, &form);
    auto& particle = object.AddComponent<engine::ParticleSystem>();
    particle.playOnAwake = false;
    // The object itself is switched off too, so playing the system takes activating its object
    // first; playOnAwake is already cleared by then, which leaves the start to the skill.
    object.SetActive(false);
    return particle;
}

// A form's own object, hidden until its skill shows it.
engine::GameObject& HiddenFormObject(engine::GameObject& form, const std::string& name) {
    // The returned reference does not own the object, which belongs to the form's hierarchy. A
    // skill that keeps its address relies on the form living at least as long as the skill.
    auto& object = engine::GameObject::Create(name, &form);
    object.SetActive(false);
    return object;
}

int RegisterDovaDari() {
    using namespace PvP;
    using Yoyo = DovaDariYoyoLightningAttackParticle;
    using Thunder = Glimmets::DovaDariThunderAttackParticle;
    // Four of these five skills name an effect class. The roll cage has none, so it goes through
    // KitClassWithoutEffect, whose callback gets the skill, the form and the whole KitSkillData
    // instead of an effect.
    return RegisterSkillKit(
        "DovaDari",
        {{"DovaDariBasicAttack", KitClass<DovaDariBasicAttack, DovaDariBasicAttackParticle>()},
         {"DovaDariStaticShockAttack",
          KitClass<DovaDariStaticShockAttack, DovaDariStaticShockParticle>()},
         {"DovaDariYoyoLightningAttack",
          KitClass<DovaDariYoyoLightningAttack, Yoyo>([](Yoyo& ball, const AttackEffectData& data) {
              // The fallback is the ball's present value, so a kit without this entry leaves the
              // class default alone. An entry of 0 still counts as found and sets the timeout to
              // 0. When a name occurs twice in the list, the first one wins.
              ball._returnTimeout = data.Value("_returnTimeout", ball._returnTimeout);
          })},
         {"DovaDariThunderAttack", KitClass<Glimmets::DovaDariThunderAttack, Thunder>(
                                       [](Thunder& bolt, const AttackEffectData& data) {
                                           // This reads the effect's own list, data.Values, and
                                           // not the skill's. The same name placed in the Values
                                           // of the KitSkillData would not be seen here, and the
                                           // delay would keep its default.
                                           bolt._explosionDelay =
                                               data.Value("_explosionDelay", bolt._explosionDelay);
                                       })},
         {"DovaDariRollCageAttack",
          KitClassWithoutEffect<DovaDariRollCageAttack>(
              [](DovaDariRollCageAttack& roll, engine::GameObject& form, const KitSkillData& kit) {
                  // For a skill callback the lookup goes to the skill's own Values, one level
                  // above those of its effect.
                  roll._reflectOffset = kit.Value("_reflectOffset", roll._reflectOffset);
                  // Kit values are floats, so the node count passes through float and is cut
                  // towards zero on the way back: 12 stays 12, while 12.9 also becomes 12.
                  roll._pathNodeNumber =
                      static_cast<int>(kit.Value("_pathNodeNumber", roll._pathNodeNumber));
                  // The clips are told apart by position alone: the first in the kit is the second
                  // animation and the next is the third. With fewer than two clips neither name is
                  // changed, so the pair never ends up half set. Clips past the second are not
                  // used here.
                  if (kit.Clips.size() >= 2) {
                      roll.SecondAnimClip = kit.Clips[0].name;
                      roll.ThirdAnimClip = kit.Clips[1].name;
                  }
                  // Ally and enemy get separate objects under the form, both inactive, so that the
                  // skill can show one without touching the other.
                  roll._allyParticle = &HiddenFormObject(form, "RollCageAlly");
                  roll._enemyParticle = &HiddenFormObject(form, "RollCageEnemy");
              })}});
}

int RegisterVoltic() {
    using namespace PvP;
    // The empty braces given to VolticAutoAttack stand in the place of the effect callback. They
    // are needed because the skill callback comes second, and this kit sets values on the skill
    // but none on its effect.
    return RegisterSkillKit(
        "Voltic",
        {{"VolticAutoAttack",
          KitClass<VolticAutoAttack, VolticAutoAttackParticle>(
              {},
              [](VolticAutoAttack& bolts, engine::GameObject&, const KitSkillData& kit) {
                  bolts._horizontalOffset = kit.Value("_horizontalOffset", bolts._horizontalOffset);
                  // The two delays are looked up independently, so a kit may override one and
                  // leave the other at the class default.
                  bolts._secondaryAnimationDelay =
                      kit.Value("_secondaryAnimationDelay", bolts._secondaryAnimationDelay);
                  bolts._thirdAnimationDelay =
                      kit.Value("_thirdAnimationDelay", bolts._thirdAnimationDelay);
              })},
         {"VolticLightRay", KitClass<VolticLightRay, VolticLightRayParticle>()},
         {"VolticSpeedUp",
          KitClassWithoutEffect<VolticSpeedUp>(
              [](VolticSpeedUp& boost, engine::GameObject& form, const KitSkillData& kit) {
                  boost._duration = kit.Value("_duration", boost._duration);
                  boost._multiplier = kit.Value("_multiplier", boost._multiplier);
                  // These objects are created each time the callback runs, under the form it is
                  // given. Each form set up this way therefore owns its own pair, and running the
                  // callback twice on one form would add a second pair.
                  boost._allyAttackParticle = &FormParticle(form, "SpeedUpAlly");
                  boost._enemyAttackParticle = &FormParticle(form, "SpeedUpEnemy");
              })}});
}

int RegisterVenomeon() {
    using namespace PvP;
    using Barrage = VenomeonPoisonBarrageAttackParticle;
    using Mine = VenomeonSproutMineAttackParticle;
    return RegisterSkillKit(
        "Venomeon",
        {{"VenomeonBasicAttack", KitClass<VenomeonBasicAttack, VenomeonBasicAttackParticle>()},
         {"VenomeonPoisonBarrage",
          KitClass<VenomeonPoisonBarrage, Barrage>(
              [](Barrage& shot, const AttackEffectData& data) {
                  // A switch is stored as a number because KitValue holds only floats. Anything
                  // other than 0 turns it on, and a missing entry gives 0, which is off whatever
                  // the class default was.
                  shot._useTweenEase = data.Value("_useTweenEase", 0) != 0;
                  // The easing is stored as the number of its enumerator. A value of 2 selects the
                  // enumerator numbered 2, and a missing entry selects number 0 and not the shot's
                  // own default. Reordering engine::Ease would change what existing kit data
                  // means.
                  shot._tweenEase = static_cast<engine::Ease>(data.Value("_tweenEase", 0));
              },
              [](VenomeonPoisonBarrage& barrage, engine::GameObject&, const KitSkillData& kit) {
                  // The second callback works on the skill, while the first one worked on its
                  // effect; the two read different Values lists.
                  barrage._secondaryAnimDelay =
                      kit.Value("_secondaryAnimDelay", barrage._secondaryAnimDelay);
                  barrage._thirdAnimDelay = kit.Value("_thirdAnimDelay", barrage._thirdAnimDelay);
              })},
         {"VenomeonSproutMineAttack",
          KitClass<VenomeonSproutMineAttack, Mine>([](Mine& mine, const AttackEffectData& data) {
              // The arc height comes from the typed field, but the explosion delay just below is
              // looked up by name and can fall back to the mine's default.
              mine._height = data._height;
              mine._mineExplodeDelay = data.Value("_mineExplodeDelay", mine._mineExplodeDelay);
              auto& visual = engine::GameObject::Create("Mine", &mine.gameObject());
              // At scale 0 the mine's visual is present but has no size, so it can't be seen until
              // something raises the scale. It stays active, unlike the hidden objects of a form.
              visual.transform().SetLocalScale(engine::Vector3(0.0f));
              mine._mineObject = &visual;
          })},
         {"VenomeonWebTrap", KitClass<VenomeonWebTrap, VenomeonWebTrapAttackParticle>()}});
}

// An effect's own visual: a child object, shown by the effect.
engine::GameObject& EffectVisual(engine::Component& effect, const std::string& name) {
    // The visual is left active and is a child of the effect's object, so it moves, hides and
    // shows along with it. The caller stores the address without owning the object.
    return engine::GameObject::Create(name, &effect.gameObject());
}

int RegisterCroco() {
    using namespace PvP;
    using Rocket = CrocoBasicAttackParticle;
    using Bomb = CrocoBallisticAttackParticle;
    using Cluster = CrocoExplosiveAttackParticle;
    return RegisterSkillKit(
        "Croco",
        {{"CrocoBasicAttack",
          KitClass<CrocoBasicAttack, Rocket>([](Rocket& rocket, const AttackEffectData& data) {
              // The same number-to-enumerator step as in the Venomeon barrage: without an entry
              // the rocket eases by enumerator 0, even if the class starts with another.
              rocket._rocketEase = static_cast<engine::Ease>(data.Value("_rocketEase", 0));
              rocket._rocket = &EffectVisual(rocket, "Rocket");
          })},
         {"CrocoBallisticAttack",
          KitClass<CrocoBallisticAttack, Bomb>([](Bomb& bomb, const AttackEffectData& data) {
              bomb._height = data._height;
              bomb._bombVisual = &EffectVisual(bomb, "Bomb");
          })},
         {"CrocoExplosiveShotAttack", KitClass<CrocoExplosiveShotAttack, Cluster>(
                                          [](Cluster& cluster, const AttackEffectData& data) {
                                              cluster._height = data._height;
                                              // The wrapped lookup still falls back to the
                                              // cluster's own range, whereas the piece count
                                              // further down falls back to a number written here.
                                              cluster._smallPiecesRange = data.Value(
                                                  "_smallPiecesRange", cluster._smallPiecesRange);
                                              cluster._bombVisual = &EffectVisual(cluster, "Bomb");
                                              // Without a _bombPieces entry the cluster asks for 8
                                              // pieces. The value is cut to a whole number, so 5.8
                                              // asks for 5, and no lower limit is applied before
                                              // the call.
                                              cluster.AddBombPieces(
                                                  static_cast<int>(data.Value("_bombPieces", 8)));
                                          })}});
}

int RegisterBubo() {
    using namespace PvP;
    using Breath = BuboIceBreathAttackParticle;
    return RegisterSkillKit(
        "Bubo",
        {{"BuboCrystalArrowAttack",
          KitClass<BuboCrystalArrowAttack, BuboCrystalArrowAttackParticle>()},
         {"BuboIceBreath",
          KitClass<BuboIceBreath, Breath>([](Breath& breath, const AttackEffectData& data) {
              breath._lifeTime = data.Value("_lifeTime", breath._lifeTime);
              // The throw object exists before the callback ends, so the breath never leaves its
              // setup with this field unset.
              breath._throwObj = &EffectVisual(breath, "Tip");
          })},
         {"BuboFrozenDiveAttack",
          KitClass<BuboFrozenDiveAttack, BuboFrozenDiveAttackParticle>(
              {}, [](BuboFrozenDiveAttack& dive, engine::GameObject&, const KitSkillData& kit) {
                  dive._flyHeight = kit.Value("_flyHeight", dive._flyHeight);
                  // Order matters here as it does for the roll cage: clip 0 is the flight and clip
                  // 1 the dive. Swapping them in the kit data swaps the animations, and a kit with
                  // just one clip keeps both class defaults.
                  if (kit.Clips.size() >= 2) {
                      dive._flyAnimationClip = kit.Clips[0].name;
                      dive._diveAnimationClip = kit.Clips[1].name;
                  }
              })}});
}

int RegisterVidev() {
    using namespace PvP;
    return RegisterSkillKit(
        "Videv",
        {{"ShredCrawlAttack", KitClass<ShredCrawlAttack, ShredCrawlAttackParticle>()},
         {"ShredGetWildAttack", KitClass<ShredGetWildAttack, ShredGetWildAttackParticle>()},
         {"ShredShredderAttack",
          KitClass<ShredShredderAttack, ShredShredderAttackParticle>(
              {}, [](ShredShredderAttack& slashes, engine::GameObject&, const KitSkillData& kit) {
                  // The three delays must be spelled in the kit exactly as the fields are,
                  // including _fourthdAttackDelay, because the lookup compares whole names. A name
                  // that doesn't match is passed over silently and the default remains.
                  slashes._secondAttackDelay =
                      kit.Value("_secondAttackDelay", slashes._secondAttackDelay);
                  slashes._thirdAttackDelay =
                      kit.Value("_thirdAttackDelay", slashes._thirdAttackDelay);
                  slashes._fourthdAttackDelay =
                      kit.Value("_fourthdAttackDelay", slashes._fourthdAttackDelay);
              })}});
}

int RegisterFoxie() {
    using namespace PvP;
    using Barrel = FoxieBarrelShotAttackParticle;
    using Firework = FoxieFireworkAttackParticle;
    using Box = FoxieFireworkCrazeAttackParticle;
    using Whirl = FoxieWhirlingFlamesAttackParticle;
    return RegisterSkillKit(
        "Foxie",
        {{"FoxieBarrelShotAttack",
          KitClass<FoxieBarrelShotAttack, Barrel>([](Barrel& barrel, const AttackEffectData& data) {
              barrel._throwDelay = data.Value("_throwDelay", barrel._throwDelay);
              // The multiplier has no range check, so 0 or a negative number in the kit reaches
              // the barrel as it stands.
              barrel._scaleMultiplier = data.Value("_scaleMultiplier", barrel._scaleMultiplier);
              barrel._barrel = &EffectVisual(barrel, "Barrel");
          })},
         {"FoxieFireworksAttack", KitClass<FoxieFireworksAttack, Firework>(
                                      [](Firework& firework, const AttackEffectData& data) {
                                          firework._height = data._height;
                                      })},
         {"FoxieFireworkCrazeAttack",
          KitClass<FoxieFireworkCrazeAttack, Box>(
              [](Box& box, const AttackEffectData& data) {
                  box._explodeDelay = data.Value("_explodeDelay", box._explodeDelay);
                  // This gap and the number of fireworks are separate entries, so changing the
                  // count in a kit does not rescale the gap.
                  box._delayBetweenFireworks =
                      data.Value("_delayBetweenFireworks", box._delayBetweenFireworks);
                  box._endYPosition = data.Value("_endYPosition", box._endYPosition);
                  // The box keeps the transform of its visual and not the object, unlike the other
                  // effects here.
                  box._boxVisual = &EffectVisual(box, "BoxVisual").transform();
                  // A kit without a _fireworks entry gets 6. As with the bomb pieces, the fraction
                  // is dropped before the call.
                  box.AddFireworks(static_cast<int>(data.Value("_fireworks", 6)));
              },
              [](FoxieFireworkCrazeAttack& craze, engine::GameObject& form, const KitSkillData&) {
                  craze._fakeFireworkBox = &engine::GameObject::Create("FakeFireworkBox", &form);
                  craze._fakeFireworkBox->SetActive(false);
              })},
         {"FoxieWhirlingFlamesAttack", KitClass<FoxieWhirlingFlamesAttack, Whirl>(
                                           [](Whirl& whirl, const AttackEffectData& data) {
                                               whirl._height = data._height;
                                               whirl._explodeDelay =
                                                   data.Value("_explodeDelay", whirl._explodeDelay);
                                               // This duration is looked up by its own name and is
                                               // separate from EffectDuration, so changing one in
                                               // the kit leaves the other as it was.
                                               whirl._whirlingFlameDuration =
                                                   data.Value("_whirlingFlameDuration",
                                                              whirl._whirlingFlameDuration);
                                           })}});
}

}  // namespace

int RegisterSkillKits() {
    RegisterLayers();  // the kits' wall layers are looked up by name
    // C++ does not fix the order in which the operands of + run, so no kit may rely on another
    // being registered first. With one counted for each entry the sum is 3 + 3 + 4 + 3 + 3 + 3 + 4
    // + 5 = 28. A new kit has to be added to this sum, or its function is never called.
    return RegisterZovezoDuve() + RegisterVoltic() + RegisterVenomeon() + RegisterCroco() +
           RegisterBubo() + RegisterVidev() + RegisterFoxie() + RegisterDovaDari();
}

}  // namespace Glimmets::Content
