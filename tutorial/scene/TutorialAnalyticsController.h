#pragma once

#include <string>

#include "engine/Ref.h"

namespace Glimmets {
class AnalyticsService;
class UserDataService;
}  // namespace Glimmets

namespace Glimmets::PvP::Tutorial {

// The tutorial's twelve analytics events, each with "event_name" and "tutorial_id": the user's
// id followed by this device's tutorial run number ("TutorialUniqueId", one more per run). Made
// by the step machine, which logs "tutorial_start" with it.
class TutorialAnalyticsController {
public:
    TutorialAnalyticsController();

    const std::string& TutorialId() const { return _tutorialId; }

    void OnTutorialStart() { Log("tutorial_start"); }
    void OnPillCollected() { Log("pill_collected_tutorial"); }
    void OnDummyFirstHitTaken() { Log("dummy_first_damage_taken_tutorial"); }
    void OnMovementButtonClicked() { Log("movement_button_clicked_tutorial"); }
    void OnPrimarySkillUsed() { Log("skill1_used_tutorial"); }
    void OnSecondarySkillUsed() { Log("skill2_used_tutorial"); }
    void OnDummyKilled() { Log("dummy_killed_tutorial"); }
    void OnEnemyGlimmetDamageTaken() { Log("enemy_glimmet_first_damage_taken_tutorial"); }
    void OnEnemyGlimmetDead() { Log("enemy_glimmet_dead_tutorial"); }
    void OnBasicAttack() { Log("basic_attack_tutorial"); }
    void OnTutorialFinish() { Log("tutorial_finished"); }
    void OnAdvanceButtonClick() { Log("tutorial_advance_button_click"); }

private:
    void Log(const char* eventName);

    engine::Ref<AnalyticsService> _analyticsService;
    engine::Ref<UserDataService> _userDataService;
    std::string _tutorialId;
};

}  // namespace Glimmets::PvP::Tutorial
