/*
 * Assembles the tutorial scene from data files: events, controllers, map, cameras, HUD, pills, the
 * step machine and finally the characters. TutorialControllerService is the shared hub, filled
 * with the other controllers as they are made and then passed to each character builder, so the
 * characters have to come last. TutorialMapController ends up holding the player, the dummy and
 * the bot. Two more entry points build a single player from a data file of its own, for a service
 * the caller already has.
 */
#include "content/tutorial/TutorialScene.h"

#include <algorithm>

#include "battle/arena/ArenaBuilder.h"
#include "battle/arena/PlainMaps.h"
#include "content/battle/BattleScene.h"
#include "content/tutorial/TutorialCharacters.h"
#include "content/tutorial/TutorialHud.h"
#include "content/tutorial/TutorialSceneData.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/SpriteRegistry.h"
#include "hud/joysticks/MoveEvents.h"
#include "online/catalogue/DataAsset.h"
#include "online/catalogue/GameModeData.h"
#include "online/catalogue/PvPAllGlimmets.h"
#include "tutorial/bot/TutorialAiStateMachine.h"
#include "tutorial/dummy/PractiseDummyStateMachine.h"
#include "tutorial/events/TutorialEvents.h"
#include "tutorial/flow/TutorialCollectable.h"
#include "tutorial/flow/TutorialController.h"
#include "tutorial/player/TutorialPlayerStateMachine.h"
#include "tutorial/scene/TutorialCameraController.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/scene/TutorialMapController.h"
#include "tutorial/scene/TutorialSceneHolders.h"
#include "tutorial/scene/TutorialUIController.h"

namespace Glimmets::Content {
namespace {

using engine::GameObject;
using namespace PvP::Tutorial;

// Catalogue keys. Each is paired with its file path at the place where it is read.
constexpr const char* kSceneData = "TutorialScene";
constexpr const char* kBattleSceneData = "BattleScene";
constexpr const char* kDovaDariData = "TutorialDovaDari";
constexpr const char* kVidevData = "TutorialVidev";

// One object carries all the events. Moving, the basic attack and both skills have a start and an
// end event each, while damage has a single one.
void AddTutorialEvents(engine::Scene& scene) {
    GameObject& events = scene.CreateGameObject("TutorialEvents");
    events.AddComponent<MoveStartEvent>();
    events.AddComponent<MoveEndEvent>();
    events.AddComponent<BasicAttackOrderStartEvent>();
    events.AddComponent<BasicAttackOrderEndEvent>();
    events.AddComponent<PrimarySkillOrderStartEvent>();
    events.AddComponent<PrimarySkillOrderEndEvent>();
    events.AddComponent<SecondarySkillOrderStartEvent>();
    events.AddComponent<SecondarySkillOrderEndEvent>();
    events.AddComponent<TutorialDamageDoneEvent>();
}

// Gives null when the layout can't be loaded. The scene build stores that as the current map and
// carries on, so the map may be missing at run time.
PvP::MapBase* AddMap(engine::Scene& scene, const TutorialSceneData& data) {
    auto layout = PvP::ArenaLayout::Load(Catalogue().contentFolder() / "maps" / data.Map);
    if (!layout.layout)
        return nullptr;
    return PvP::BuildArenaMap<PvP::DuelMap>(scene, *layout.layout, GameModeType::Duel);
}

// The camera settings come from the battle scene's data, not the tutorial's, so an edit to
// data/BattleScene.json changes the tutorial's view too.
TutorialCameraController& AddCameras(engine::Scene& scene) {
    const auto battle = ReadSceneData<BattleSceneData>(kBattleSceneData, "data/BattleScene.json");
    GameObject& main = scene.CreateGameObject("TutorialCamera");
    auto& camera = main.AddComponent<engine::Camera>();
    main.AddComponent<engine::CameraBrain>();
    auto& cameras =
        scene.CreateGameObject("TutorialCameraController").AddComponent<TutorialCameraController>();
    cameras.MainCamera = &camera;
    cameras._duelCamera = &AddVirtualCamera(scene, "DuelCamera", battle.DuelCamera, battle);
    cameras._showdownCamera =
        &AddVirtualCamera(scene, "ShowdownCamera", battle.ShowdownCamera, battle);
    return cameras;
}

void AddPills(engine::Scene& scene, const TutorialSceneData& data,
              TutorialCollectableController& pills) {
    // Advances only for pills that are really made, so the names have no gaps: if the second of
    // three entries has fewer than three coordinates, the result is "Pill 0" and "Pill 1".
    int index = 0;
    for (const auto& p : data.Pills) {
        if (p.size() < 3)
            continue;
        GameObject& pill = scene.CreateGameObject("Pill " + std::to_string(index++));
        pill.transform().SetPosition({p[0], p[1], p[2]});
        pill.SetLayer(engine::LayerMask::NameToLayer("Collectable"));
        auto& trigger = pill.AddComponent<engine::SphereCollider>();
        trigger.SetRadius(data.PillRadius);
        trigger.SetIsTrigger(true);
        auto& collectable = pill.AddComponent<TutorialCollectable>();
        collectable._healAmount = data.PillHealAmount;
        pills.Collectables.emplace_back(&collectable);
    }
}

// Takes the first mode in the data whose type has this number. With no match, or no readable file,
// it returns a default mode carrying only the type, so the caller gets the requested type either
// way.
GameMode FirstBattleMode(int type) {
    Catalogue().RegisterDataFile("GameModeData", "data/GameModeData.json");
    const auto modes = ReadDataAsset<std::vector<GameModeData>>("GameModeData")
                           .value_or(std::vector<GameModeData>{});
    auto it = std::find_if(modes.begin(), modes.end(), [type](const GameModeData& mode) {
        return static_cast<int>(mode.GameMode.GameModeType) == type;
    });
    if (it != modes.end())
        return it->GameMode;
    GameMode mode;
    mode.GameModeType = static_cast<GameModeType>(type);
    return mode;
}

// The tutorial creature's record and forms; false (logged) without them.
bool LoadCreature(const std::string& code, PvPGlimmetPersistentData& record,
                  CreatureTemplateData& forms) {
    Catalogue().RegisterDataFile("PvPAllGlimmets", "data/PvPAllGlimmets.json");
    const auto all = ReadDataAsset<std::vector<GlimmetContent>>("PvPAllGlimmets");
    // The code gives both the key and the path: "Abc" is read as "creatures/Abc" from
    // data/creatures/Abc.json.
    const std::string key = "creatures/" + code;
    Catalogue().RegisterDataFile(key, "data/creatures/" + code + ".json");
    const auto look = ReadDataAsset<CreatureTemplateData>(key);
    // Both assets are needed. On failure record and forms are left as the caller passed them.
    if (!all || !look) {
        engine::Log::Error("No creature data for the tutorial's " + code);
        return false;
    }
    for (const auto& glimmet : *all)
        if (glimmet.PersistentData.AssetCode == code)
            record = glimmet.PersistentData;
    forms = *look;
    // Registers the enabled and the disabled picture of each skill by name. An empty name means
    // there is nothing to register.
    for (const auto& skill : record.SkillData)
        for (const auto* sprite : {&skill.SkillSprite, &skill.DisabledSkillSprite})
            if (!sprite->empty())
                engine::SpriteRegistry::current().Register(*sprite);
    return true;
}

void SetTexts(TutorialController& steps, const TutorialTextsData& texts) {
    // The texts are matched by position alone, so this order has to agree with the order in which
    // the step machine reads them.
    steps.Texts = {texts.Move,
                   texts.AutoAttack,
                   texts.PrimarySkill,
                   texts.SecondarySkill,
                   texts.EvolveWithCooldown,
                   texts.EvolveWithPoints,
                   texts.DummyFight,
                   texts.BotFight};
}

// A tutorial player that no scene places, from a data file of its own.
TutorialPlayerStateMachine* BuildUnplacedPlayer(engine::Scene& scene,
                                                TutorialControllerService& service, const char* key,
                                                const char* file) {
    engine::BuildScope build;  // wakes the player once it is whole, as the scene's build does
    const auto data = ReadSceneData<TutorialSceneData>(key, file);
    PvPGlimmetPersistentData record;
    CreatureTemplateData forms;
    if (!LoadCreature(data.Creature, record, forms))
        return nullptr;
    // TutorialCreature holds only references, here to locals that end with this call, so whatever
    // the player keeps must be copied while it is being built. The false leaves the skills'
    // automatic use unlocked, unlike the placed player's.
    return &BuildTutorialPlayer(scene, {data, forms, record, false}, service);
}

}  // namespace

void BuildTutorialScene(engine::Scene& scene) {
    // Lives until the function returns, by the early return as well, so that objects wake only
    // after the pointers below have been set.
    engine::BuildScope build;
    const auto data = ReadSceneData<TutorialSceneData>(kSceneData, "data/TutorialScene.json");
    AddTutorialEvents(scene);

    GameObject& controllers = scene.CreateGameObject("TutorialControllers");
    auto& service = controllers.AddComponent<TutorialControllerService>();
    auto& combatList = controllers.AddComponent<TutorialCombatController>();
    auto& mapCreator = controllers.AddComponent<TutorialMapCreator>();
    auto& pills = controllers.AddComponent<TutorialCollectableController>();
    auto& map = controllers.AddComponent<TutorialMapController>();
    mapCreator.CurrentMap = AddMap(scene, data);
    service.CombatController = &combatList;
    service.MapCreator = &mapCreator;
    service.CameraController = &AddCameras(scene);
    // The controller returned here is needed again by WireTutorialHud below, which reads it back
    // from the service.
    service.UIController = &BuildTutorialHud(scene, data.Texts);
    AddPills(scene, data, pills);

    // Made after the HUD, whose widgets start first.
    auto& steps = scene.CreateGameObject("TutorialController").AddComponent<TutorialController>();
    steps.CollectableController = &pills;
    steps.MapController = &map;
    steps._gameMode = FirstBattleMode(data.GameMode);
    SetTexts(steps, data.Texts);
    WireTutorialHud(*service.UIController, steps);
    service.TutorialController = &steps;

    PvPGlimmetPersistentData record;
    CreatureTemplateData forms;
    // Without creature data the build stops here: map, HUD, pills and step machine exist, but the
    // map controller gets no player, dummy or bot.
    if (!LoadCreature(data.Creature, record, forms))
        return;
    // Player and bot share one record and one set of forms. Only the player starts with the
    // automatic use locked; the bot's last field is false.
    map.Player = &BuildTutorialPlayer(scene, {data, forms, record, true}, service);
    map.PractiseDummy = &BuildPractiseDummy(scene, data.Dummy, service);
    map.Bot = &BuildTutorialBot(scene, {data, forms, record, false}, service, combatList);
    // Has to come after the player is built, since it needs the player's transform. Only the duel
    // camera is given a target here, and it is skipped if the camera or its virtual camera is
    // absent.
    if (auto* duel = service.CameraController->_duelCamera.Get(); duel && duel->VirtualCam)
        duel->VirtualCam->SetFollow(&map.Player->transform());
}

// Returns null when the creature named in the data can't be loaded. The player is returned but not
// stored in the service or in a map controller here, so the caller has to keep the pointer.
TutorialPlayerStateMachine* BuildTutorialDovaDari(engine::Scene& scene,
                                                  TutorialControllerService& service) {
    return BuildUnplacedPlayer(scene, service, kDovaDariData, "data/TutorialDovaDari.json");
}

// Differs from the function above only in its key and data file, and returns null in the same
// case.
TutorialPlayerStateMachine* BuildTutorialVidev(engine::Scene& scene,
                                               TutorialControllerService& service) {
    return BuildUnplacedPlayer(scene, service, kVidevData, "data/TutorialVidev.json");
}

}  // namespace Glimmets::Content
