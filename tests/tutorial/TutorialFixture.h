/*
 * Loads the tutorial scene for the tutorial tests and gives them short ways to reach its
 * characters, skills, steps and recorded events. The constructor prepares layers and preferences,
 * starts the recorders, requests the scene and runs three frames; only then are the pointers to
 * the scene's controllers filled. The accessors dereference those pointers without a check, so
 * they need a scene that loaded. Some helpers act at once, as CollectPills does, while UseSkill
 * also steps the world's time.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/physics/LayerRegistry.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "online/analytics/AnalyticsEvent.h"
#include "online/config/FirebaseInitializer.h"
#include "tests/content/StartupFixture.h"
#include "tutorial/bot/TutorialAiStateMachine.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialCharacterHealthController.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/dummy/PractiseDummyStateMachine.h"
#include "tutorial/flow/TutorialCollectable.h"
#include "tutorial/flow/TutorialController.h"
#include "tutorial/player/TutorialPlayerStateMachine.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/scene/TutorialMapController.h"
#include "tutorial/scene/TutorialSceneHolders.h"
#include "tutorial/skills/TutorialSkill.h"

namespace Glimmets::PvP::Tutorial {

// Something that takes tutorial damage and counts the hits.
class HitCounter : public engine::Behaviour, public ITutorialDamageable {
public:
    // The amount and the dealer are ignored, so a hit of any size counts as one.
    void TakeDamage(float, TutorialCharacterStateMachine*) override { ++hits; }
    int hits = 0;
};

// The content's tutorial scene loaded over the initializing scene, with its analytics events
// and scene requests recorded.
class TutorialFixture : public StartupFixture {
protected:
    TutorialFixture() {
        Content::RegisterLayers();
        // Done before the scene loads, because the tutorial writes preferences as it starts and
        // the tests expect values from a first start.
        engine::PlayerPrefs::DeleteAll();
        locator().Get<FirebaseInitializer>()->firebaseApp().WaitForChecks();
        // Both recorders subscribe before the scene is requested; the tutorial logs its start
        // while loading, and a later subscriber would miss it.
        analyticsToken = locator().Get<AnalyticsEvent>()->Subscribe(
            [this](AnalyticsData& event) { events.push_back(event.GetEventName()); });
        requestToken = locator().Get<LoadSceneEvent>()->Subscribe(
            [this](SceneLoadEventData request) { requests.push_back(request.type); });
        Request(SceneTypes::PvPTutorial, LoadSceneAction::KeepCurrent, true);
        world.Frames(3);
        // Each pointer is taken only if the one before it exists, so a failed load leaves nulls
        // that a test can assert on instead of crashing in the constructor.
        service = locator().Get<TutorialControllerService>();
        steps = service ? service->TutorialController.Get() : nullptr;
        map = steps ? steps->MapController.Get() : nullptr;
        if (map && map->Player)
            boundSkills = map->Player->GlimmetController->Skills;
    }

    // The recorders go before the world, whose teardown still logs.
    ~TutorialFixture() override {
        // The callbacks write into events and requests, and these members are destroyed before the
        // base class. A callback left subscribed would write into dead vectors.
        locator().Get<AnalyticsEvent>()->UnSubscribe(analyticsToken);
        locator().Get<LoadSceneEvent>()->UnSubscribe(requestToken);
    }

    TutorialPlayerStateMachine& Player() { return *map->Player; }
    PractiseDummyStateMachine& Dummy() { return *map->PractiseDummy; }
    TutorialAiStateMachine& Bot() { return *map->Bot; }
    static TutorialCharacterHealthController& Health(TutorialCharacterStateMachine& character) {
        return *character.CombatController->CharacterHealthController;
    }
    // The skills on the joysticks: those of the form the player started in.
    TutorialSkill& PlayerSkill(int slot) { return *boundSkills[slot]; }
    std::string HelperText() const { return steps->_helperText->text(); }
    template <class Step>
    bool StepIs() const {
        // A dynamic_cast of a null pointer gives null, so having no current state counts as not
        // being in the step.
        return dynamic_cast<Step*>(steps->CurrentState()) != nullptr;
    }
    bool Logged(const std::string& name) const {
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    void CollectPills() {
        // Calls each pill's trigger with the player's own collider, so the player need not walk
        // there and no time passes.
        engine::Collider& body = *Player().CharacterController;
        for (const auto& pill : steps->CollectableController->Collectables)
            pill->OnTriggerEnter(body);
    }
    // Every effect of a kind, idle ones included, in the order they were made.
    template <class Effect>
    std::vector<Effect*> Effects() {
        // Only root objects are searched, so an effect placed under a parent is not found. Active
        // state is not looked at, which is how idle pooled effects get in.
        std::vector<Effect*> effects;
        for (engine::Scene* scene : scenes().LoadedScenes())
            for (engine::GameObject* root : scene->GetRootGameObjects())
                if (auto* effect = root->GetComponent<Effect>())
                    effects.push_back(effect);
        return effects;
    }
    // A use of one of the player's skills, played out.
    void UseSkill(int slot, double seconds = 1.5) {
        PlayerSkill(slot).Use();
        world.Step(seconds);
    }

    TutorialControllerService* service = nullptr;
    TutorialController* steps = nullptr;
    TutorialMapController* map = nullptr;
    std::array<engine::Ref<TutorialSkill>, 3> boundSkills;
    std::vector<std::string> events;
    std::vector<SceneTypes> requests;
    engine::ListenerToken analyticsToken = 0;
    engine::ListenerToken requestToken = 0;
};

}  // namespace Glimmets::PvP::Tutorial
