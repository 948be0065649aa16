#pragma once

#include <string>

#include "battle/characters/player/PvPPlayerSkillController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "hud/EvolutionButton.h"
#include "hud/joysticks/AutoAttackJoystick.h"
#include "hud/joysticks/FixedJoystick.h"
#include "hud/joysticks/MoveEvents.h"
#include "hud/joysticks/SkillJoystick.h"
#include "hud/joysticks/VariableJoystick.h"

namespace Glimmets::Hud::testing {

// The battle scene as the HUD sees it: the locator with the freeze and move events, the battle
// service with a local player whose skill controller allows skills, a 1920 x 1080 overlay canvas
// at the given scale (1: canvas units are pixels; its origin is the screen centre) and the HUD
// root on it. Widgets are added where a test needs them; touches are given in canvas points.
class HudWorld {
public:
    // Sticks: a 400 x 400 touch area with a ring of radius 100 and an 80 x 80 knob.
    static constexpr float kRadius = 100;

    explicit HudWorld(float canvasScale = 1);

    VariableJoystick& AddMoveStick(JoystickType type, engine::Vector2 centre = {-600, -200});
    FixedJoystick& AddFixedStick(engine::Vector2 centre = {-600, -200});
    SkillJoystick& AddSkillJoystick(engine::Vector2 centre = {600, -200});
    AutoAttackJoystick& AddAutoAttackJoystick(engine::Vector2 centre = {700, -400});
    // A 200 x 200 button with its charge overlay and countdown text.
    EvolutionButton& AddEvolveButton(engine::Vector2 centre = {600, 100});

    // One frame with the touch queued.
    void Down(engine::Vector2 at, int finger = 0);
    void Move(engine::Vector2 to, int finger = 0);
    void Up(engine::Vector2 at, int finger = 0);
    void Tap(engine::Vector2 at, int finger = 0);

    engine::testing::TestWorld world;
    engine::InputSystem& input;
    ServiceLocator* locator = nullptr;
    FreezeBattleEvent* freeze = nullptr;
    PvP::PvPControllerService* service = nullptr;
    PvP::PvPPlayerSkillController* skills = nullptr;
    engine::GameObject* canvasObject = nullptr;
    PvP::PvPUIController* ui = nullptr;
    int moveStarts = 0;
    int moveEnds = 0;

private:
    template <class Stick>
    Stick& AddStick(const std::string& name, engine::Vector2 centre);
    engine::Vector2 Screen(engine::Vector2 canvasPoint) const;

    float canvasScale_;
};

}  // namespace Glimmets::Hud::testing
